#pragma once
// Who starts the board's scripted tutorials: the game scene's runner, once a board level is prepared for
// its first move and no tutorial runs. The unlock level's booster tutorial comes first (not on a level whose
// first move has a per-move step); else the introduction of the obstacles new to the player.
#include <memory>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "tutorials/Overlay/GameTutorialView.h"
#include "tutorials/Overlay/GameTutorialViewMediator.h"
#include "tutorials/Overlay/ITutorialController.h"

namespace Tidewell::Tutorials {

// Runs a script of the game tutorial view on the runner's overlay.
class GameViewScript final : public ITutorialController<TutorialView> {
public:
    explicit GameViewScript(std::shared_ptr<ITutorialController<GameTutorialView>> script)
        : _script(std::move(script)) {}
    Engine::Routine Execute(TutorialView& view) override;
    std::string_view TutorialName() const override { return _script->TutorialName(); }

private:
    std::shared_ptr<ITutorialController<GameTutorialView>> _script;
};

struct BoardTutorialSlot {
    // A level with a cell to play on: the board's tutorials have nothing to show on the others.
    static bool HasBoard(const Game::Game& game);
    static bool ShouldBeShown(const Game::Game& game, const Player& player);
    static std::shared_ptr<ITutorialController<TutorialView>> Make(const GameTutorialServices& services);
};

}  // namespace Tidewell::Tutorials
