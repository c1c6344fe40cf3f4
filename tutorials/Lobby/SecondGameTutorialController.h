#pragma once
// The hub and its trainer, on lobby visits at level 3 until it has run to its end: the hub button, the
// shelter, the trainer's window and its damage upgrade. A missing hub button or damage row skips its step.
#include <memory>

#include "core/Player/Player.h"
#include "core/Windows/WindowSignals.h"
#include "tutorials/Lobby/LobbyTutorialScript.h"

namespace Tidewell::Tutorials {

class SecondGameTutorialController final : public LobbyTutorialScript {
public:
    static constexpr const char* Name = "SecondGameTutorial";
    static constexpr double ShelterDelaySeconds = 1.0;

    SecondGameTutorialController(std::shared_ptr<Tidewell::ViewState> viewState,
                                 std::shared_ptr<PushWindowSignal> pushWindowSignal);

    static bool ShouldBeShown(Player& player);
    Engine::Routine Execute(TutorialView& view) override;

    static TutorialOptions SecondGameTutorialStep1();
    static TutorialOptions SecondGameTutorialStep2();
    static TutorialOptions SecondGameTutorialStep3();
    static TutorialOptions SecondGameTutorialStep4();
    static TutorialOptions SecondGameTutorialStep5();
    static TutorialOptions SecondGameTutorialStep6();

private:
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
};

}  // namespace Tidewell::Tutorials
