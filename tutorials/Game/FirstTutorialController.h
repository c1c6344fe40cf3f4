#pragma once
// The first battle's tutorial: on level 1, with the battle paused, the narrator greets the player and then
// has them press the sword button, the damage upgrade and the health upgrade, each lifted above the dim
// with the hand on it; each step ends when that very button is pressed (its own action happens too). A
// button the scene lacks skips its step (logged). At the end the battle resumes. Runs once per player.
#include <memory>
#include <string_view>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/Routine.h"
#include "tutorials/Overlay/ITutorialController.h"
#include "tutorials/Overlay/TutorialView.h"

namespace Tidewell::Tutorials {

class FirstTutorialController final : public ITutorialController<TutorialView> {
public:
    // Recorded in Player.CompletedTutorials, and the tutorial name of its attribution reports.
    static constexpr const char* Name = "FirstTutorialController";
    static constexpr const char* PhysicDownButton = "PhysicDownButton";
    static constexpr const char* DamageUpgradeButton = "DamageUpgradeButton";
    static constexpr const char* HealthUpgradeButton = "HealthUpgradeButton";
    // Between the sword step and the upgrades, in real time: the battle is paused.
    static constexpr double SettleSeconds = 0.25;

    FirstTutorialController(std::shared_ptr<SetPauseStateSignal> setPauseStateSignal, std::shared_ptr<Player> player)
        : _setPauseStateSignal(std::move(setPauseStateSignal)), _player(std::move(player)) {}

    // Level 1, not yet completed.
    static bool ShouldBeShown(const Player& player, const Game::Game& game);

    Engine::Routine Execute(TutorialView& view) override;
    std::string_view TutorialName() const override { return Name; }

private:
    // The step of one button, shown only when the scene has it: `ownButton` takes the button on the tagged
    // object itself, otherwise the first on it or below it, inactive ones included.
    Engine::Routine PressStep(TutorialView& view, const char* speech, const char* tag, bool ownButton, int step);

    std::shared_ptr<SetPauseStateSignal> _setPauseStateSignal;
    std::shared_ptr<Player> _player;
};

}  // namespace Tidewell::Tutorials
