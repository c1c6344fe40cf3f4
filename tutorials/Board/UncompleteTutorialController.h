#pragma once
// Introduces, before a level's first move, each kind of obstacle, floor or goal on the board the player has
// not met yet: the first new kind by a fixed priority, one cell (a pad's 2 x 2) lit through the dim, one
// sentence; on confirm the kind's key is recorded and the profile saved, and the next new kind follows at
// once, on an obstacle not lit before.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/Slot.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "platform/render/Vector2.h"
#include "platform/render/Vector2Int.h"
#include "tutorials/Overlay/GameTutorialView.h"
#include "tutorials/Overlay/ITutorialController.h"

namespace Tidewell::Tutorials {

class UncompleteTutorialController final : public ITutorialController<GameTutorialView> {
public:
    static const std::vector<std::string> Tutorials;
    static constexpr Render::Vector2Int NoCell{-1, -1};
    static constexpr double SettleSeconds = 0.25;

    UncompleteTutorialController(std::shared_ptr<Player> player, std::shared_ptr<Game::Game> game,
                                 std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal);

    static bool ShouldBeShown(const Player& player, const Game::Game& game);
    Engine::Routine Execute(GameTutorialView& view) override;
    // Records its kinds itself, one by one.
    std::string_view TutorialName() const override { return {}; }

    std::optional<std::string> PickTutorialType() const;
    static std::string PickTutorialText(const std::string& type);
    std::vector<Render::Vector2Int> PickTutorialHighlights(const std::string& type);
    static Game::GameTutorialOptions Tutorial(const std::string& text, const std::vector<Render::Vector2Int>& cells);

    using SlotTest = std::function<bool(const Game::Slot&)>;
    Render::Vector2Int FindElement(const SlotTest& test);
    Render::Vector2Int FindFloor(const SlotTest& test);
    Render::Vector2Int FindOption(const SlotTest& test);

    // How a kind's lit slot is looked for: one with an element, one with a floor, or any.
    enum class Search { Element, Floor, Any };

private:
    Render::Vector2Int Find(Search search, const SlotTest& test);

    std::shared_ptr<Player> _player;
    std::shared_ptr<Game::Game> _game;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    GameTutorialView* _view = nullptr;
    std::optional<std::vector<std::shared_ptr<Game::Slot>>> usedSlots;
};

}  // namespace Tidewell::Tutorials
