/*
 * Explains the lives in three steps to a player who has fewer than the full number, and registers
 * that tutorial with the lobby. The first two steps end on the confirm button, the third on a
 * window being pushed. The same panel is lifted in steps two and three, first to be looked at and
 * then to be clicked, which changes how ShowStep reacts if it disappears.
 */
#include "tutorials/Lobby/HealthTutorialController.h"

#include <algorithm>

#include "tutorials/Overlay/LobbyTutorialViewMediator.h"

namespace Tidewell::Tutorials {

namespace {
const LobbyTutorialRegistration registration{LobbyTutorialCandidate{
    5, &HealthTutorialController::ShouldBeShown,
    [](const LobbyTutorialServices& services) {
        return std::make_shared<HealthTutorialController>(services.ViewState, services.PushWindowSignal);
    },
    HealthTutorialController::Name}};

constexpr const char* HealthPanel = "HealthPanel";
}  // namespace

HealthTutorialController::HealthTutorialController(std::shared_ptr<Tidewell::ViewState> viewState,
                                                   std::shared_ptr<PushWindowSignal> pushWindowSignal)
    : LobbyTutorialScript(Name, Report::Soft, std::move(viewState)), _pushWindowSignal(std::move(pushWindowSignal)) {}

bool HealthTutorialController::ShouldBeShown(Player& player) {
    const auto& done = player.CompletedTutorials;
    // No level is tested here. With 4 lives and no unlimited time left this passes; with 5 lives,
    // or with unlimited time running, it does not.
    return std::find(done.begin(), done.end(), Name) == done.end() && player.InfinityLivesTime() <= 0 &&
           player.Health() < FullLives;
}

TutorialOptions HealthTutorialController::FirstGameTutorialStep1() {
    return Step({0, 0.7f}, "Oh, my dear student! I completely\nforgot to tell you one more thing!", "Continue");
}

TutorialOptions HealthTutorialController::FirstGameTutorialStep2() {
    TutorialOptions step = Step({0, 0.7f},
                                "Listen carefully! For the defeat\nyou will lose your strength!\nYou can see how much "
                                "strength you have left here!",
                                "Continue");
    step.ElementPointer = ElementPointerData{PointerOrientation::Bottom, HealthPanel};
    // False keeps the panel out of the elements ShowStep watches: if it is hidden now, the step
    // still waits for the confirm button.
    step.PulledElements = std::vector<PulledElementData>{{HealthPanel, false}};
    return step;
}

TutorialOptions HealthTutorialController::FirstGameTutorialStep3() {
    TutorialOptions step = Step({0, 0.7f},
                                "Watch your energy level carefully.\nHowever, if your powers run out,\nyou can restore "
                                "them withn\nthe help of magic crystals!!!");
    step.ElementPointer = ElementPointerData{PointerOrientation::Bottom, HealthPanel};
    // True makes the panel a watched element; if it is hidden before a window is pushed, the
    // tutorial is abandoned.
    step.PulledElements = std::vector<PulledElementData>{{HealthPanel, true}};
    return step;
}

Engine::Routine HealthTutorialController::Execute(TutorialView& view) {
    Engine::Routine begin = Begin(view);
    co_await begin;
    Engine::Routine step1 = ShowStep(view, 1, FirstGameTutorialStep1(), Confirm());
    co_await step1;
    Engine::Routine step2 = ShowStep(view, 2, FirstGameTutorialStep2(), Confirm());
    co_await step2;
    // The panel's refill button opens the lives store.
    Engine::Routine step3 = ShowStep(view, 3, FirstGameTutorialStep3(), Signal(*_pushWindowSignal));
    co_await step3;
    // Reached only when all three steps have ended normally, since an abandoned step never resumes
    // this routine.
    End(view);
}

}  // namespace Tidewell::Tutorials
