#pragma once
// The lives, once the player has lost some and has no unlimited lives: where the lives show and how to
// refill them.
#include <memory>

#include "core/Player/Player.h"
#include "core/Windows/WindowSignals.h"
#include "tutorials/Lobby/LobbyTutorialScript.h"

namespace Tidewell::Tutorials {

class HealthTutorialController final : public LobbyTutorialScript {
public:
    static constexpr const char* Name = "HealthTutorial";
    static constexpr float FullLives = 5;

    HealthTutorialController(std::shared_ptr<Tidewell::ViewState> viewState,
                             std::shared_ptr<PushWindowSignal> pushWindowSignal);

    static bool ShouldBeShown(Player& player);
    Engine::Routine Execute(TutorialView& view) override;

    static TutorialOptions FirstGameTutorialStep1();
    static TutorialOptions FirstGameTutorialStep2();
    static TutorialOptions FirstGameTutorialStep3();

private:
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
};

}  // namespace Tidewell::Tutorials
