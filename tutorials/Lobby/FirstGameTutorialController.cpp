/*
 * Runs the three-step map tutorial offered at level 2 and registers it with the lobby. The
 * registration pairs a test on the player with a factory that builds the script from the shared
 * lobby services. Execute drives the base class's steps in sequence: a text to confirm, a chip
 * that has to push a window, and a start button that has to switch to the game. The step functions
 * hold only data; what ends each step is chosen in Execute.
 */
#include "tutorials/Lobby/FirstGameTutorialController.h"

#include <algorithm>

#include "tutorials/Overlay/LobbyTutorialViewMediator.h"

namespace Tidewell::Tutorials {

namespace {
// A namespace-scope constant, so its constructor runs during static initialisation and no other
// code has to call it.
const LobbyTutorialRegistration registration{
    LobbyTutorialCandidate{1, &FirstGameTutorialController::ShouldBeShown,
                           [](const LobbyTutorialServices& services) {
                               return std::make_shared<FirstGameTutorialController>(
                                   services.ViewState, services.PushWindowSignal, services.SwitchToGameSignal);
                           },
                           FirstGameTutorialController::Name}};
}  // namespace

FirstGameTutorialController::FirstGameTutorialController(std::shared_ptr<Tidewell::ViewState> viewState,
                                                         std::shared_ptr<PushWindowSignal> pushWindowSignal,
                                                         std::shared_ptr<Game::SwitchToGameSignal> switchToGameSignal)
    : LobbyTutorialScript(Name, Report::Main, std::move(viewState)), _pushWindowSignal(std::move(pushWindowSignal)),
      _switchToGameSignal(std::move(switchToGameSignal)) {}

// The level must equal 2, so a player who reaches level 3 without finishing is no longer offered
// this. At level 2 with Health() at 0 it is held back as well.
bool FirstGameTutorialController::ShouldBeShown(Player& player) {
    const auto& done = player.CompletedTutorials;
    return player.Level == 2 && player.Health() >= 1 && std::find(done.begin(), done.end(), Name) == done.end();
}

TutorialOptions FirstGameTutorialController::FirstGameTutorialStep1() {
    return Step({0, 0.7f}, "This is a magic map, young disciple!", "Continue");
}

TutorialOptions FirstGameTutorialController::FirstGameTutorialStep2() {
    TutorialOptions step = Step({0, 0.7f}, "Do you see these round chips?\nTry to click on the next one!");
    step.ElementPointer = ElementPointerData{PointerOrientation::Right, "Level2View"};
    step.PulledElements = std::vector<PulledElementData>{{"Level2View", true}};
    return step;
}

TutorialOptions FirstGameTutorialController::FirstGameTutorialStep3() {
    TutorialOptions step = Step({0, 0.3f},
                                "Oh, if I were in the game, \nit would be a level briefing window \nfrom which I could "
                                "find out what \nI would get if I passed the level");
    step.ElementPointer = ElementPointerData{PointerOrientation::Top, "StartGameButton"};
    // Interactive, so ShowStep allows up to a second for the pushed window to show the button,
    // then abandons the tutorial if it is missing or gets hidden.
    step.PulledElements = std::vector<PulledElementData>{{"StartGameButton", true}};
    return step;
}

Engine::Routine FirstGameTutorialController::Execute(TutorialView& view) {
    Engine::Routine begin = Begin(view);
    co_await begin;
    // This step names no elements, so it shows without waiting for any tag.
    Engine::Routine step1 = ShowStep(view, 1, FirstGameTutorialStep1(), Confirm());
    co_await step1;
    // Any window pushed ends it: the chip's launch window is the one the step asks for.
    Engine::Routine step2 = ShowStep(view, 2, FirstGameTutorialStep2(), Signal(*_pushWindowSignal));
    co_await step2;
    // The scene switch keeps the lobby long enough for the report, the hide and the release.
    Engine::Routine step3 = ShowStep(view, 3, FirstGameTutorialStep3(), Signal(*_switchToGameSignal));
    co_await step3;
    End(view);
}

}  // namespace Tidewell::Tutorials
