#pragma once
// The wave tutorial of level 2: when the wave that earns the first star starts, the battle pauses and the
// narrator explains stars and crystals in seven steps over the dim, each closed by its confirm button,
// lifting in turn the stars, the wave's panel, the crystals and the level's progress (an element the
// scene lacks is logged and its step shown without it). At the end the battle resumes. Runs once per
// player.
#include <memory>
#include <string_view>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/Routine.h"
#include "tutorials/Overlay/ITutorialController.h"
#include "tutorials/Overlay/TutorialView.h"

namespace Tidewell::Tutorials {

class GameTutorialController final : public ITutorialController<TutorialView> {
public:
    // Recorded in Player.CompletedTutorials, and the tutorial name of its attribution reports.
    static constexpr const char* Name = "GameTutorialController";
    static constexpr const char* StarsProgressPlate = "StarsProgressPlate";
    static constexpr const char* WaveInfoPanel = "WaveInfoPanel";
    static constexpr const char* SoftCurrencyPanel = "SoftCurrencyPanel";
    static constexpr const char* ProgressLevelPanel = "ProgressLevelPanel";

    GameTutorialController(std::shared_ptr<SetPauseStateSignal> setPauseStateSignal, std::shared_ptr<Player> player)
        : _setPauseStateSignal(std::move(setPauseStateSignal)), _player(std::move(player)) {}

    // Level 2, the wave (counted from 1) that earns its first star, not yet completed.
    static bool ShouldBeShown(int waveNumber, const Game::Game& game, const Player& player);

    Engine::Routine Execute(TutorialView& view) override;
    std::string_view TutorialName() const override { return Name; }

private:
    std::shared_ptr<SetPauseStateSignal> _setPauseStateSignal;
    std::shared_ptr<Player> _player;
};

}  // namespace Tidewell::Tutorials
