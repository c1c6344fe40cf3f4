/*
 * Leads the player from the lobby into the books window, has them drag the fire book into the
 * battle slot, and then points at the close button. Execute plays the steps in order, pairing the
 * options built by each FirstGameTutorialStep method with the event that ends it: a confirm, a
 * signal or a click. From the third step on, the guard inherited from BookTutorialScript ties the
 * run to the open window.
 */
#include "tutorials/Lobby/FirstBookTutorialController.h"

#include <algorithm>

#include "tutorials/Overlay/LobbyTutorialViewMediator.h"

namespace Tidewell::Tutorials {

namespace {
// Built during static initialization. It passes the eligibility test as a plain function pointer,
// so that test can run before any controller exists.
const LobbyTutorialRegistration registration{
    LobbyTutorialCandidate{3, &FirstBookTutorialController::ShouldBeShown,
                           [](const LobbyTutorialServices& services) {
                               return std::make_shared<FirstBookTutorialController>(
                                   services.ViewState, services.PushWindowSignal, services.SetNewActiveBookSignal);
                           },
                           FirstBookTutorialController::Name}};

constexpr const char* FireBookItem = "FireBookItem";
constexpr const char* CloseWindowButton = "CloseWindowButton";
}  // namespace

FirstBookTutorialController::FirstBookTutorialController(std::shared_ptr<Tidewell::ViewState> viewState,
                                                         std::shared_ptr<PushWindowSignal> pushWindowSignal,
                                                         std::shared_ptr<SetNewActiveBookSignal> setNewActiveBookSignal)
    : BookTutorialScript(Name, std::move(viewState), std::move(pushWindowSignal), std::move(setNewActiveBookSignal)) {}

bool FirstBookTutorialController::ShouldBeShown(Player& player) {
    const auto& done = player.CompletedTutorials;
    // The level must be exactly 4: a player who reaches level 5 without finishing this tutorial no
    // longer qualifies, even though the name is not recorded.
    return player.Level == 4 && std::find(done.begin(), done.end(), Name) == done.end();
}

TutorialOptions FirstBookTutorialController::FirstGameTutorialStep1() {
    return Step({0, 0.7f},
                "Congratulations to you, my student!\nYou got the book of FIRE magic!\nNow this element will open to "
                "you!",
                "Continue");
}

TutorialOptions FirstBookTutorialController::FirstGameTutorialStep2() {
    // Has no confirm text, unlike the first step, because pressing the lifted library button is
    // what moves the script on.
    TutorialOptions step = Step({0, 0.7f}, "If I were you, I would press the\nbutton on which the book is drawn.");
    step.ElementPointer = ElementPointerData{PointerOrientation::Top, BooksLibraryButton};
    step.PulledElements = std::vector<PulledElementData>{{BooksLibraryButton, true}};
    return step;
}

TutorialOptions FirstBookTutorialController::FirstGameTutorialStep3() {
    TutorialOptions step = Step({0, 0.3f}, "Great! Look, you have this book!", "Continue");
    // Lifted without taking clicks, so the book can be looked at but not dragged yet; the confirm
    // button ends the step.
    step.PulledElements = std::vector<PulledElementData>{{FireBookItem, false}};
    return step;
}

TutorialOptions FirstBookTutorialController::FirstGameTutorialStep4() {
    return Step({0, 0.3f},
                "Before you use it,\nI want to share with you the wisdom\nthat my teacher discovered\nfor me a long "
                "time ago.",
                "Continue");
}

TutorialOptions FirstBookTutorialController::FirstGameTutorialStep5() {
    TutorialOptions step = Step(
        {0, 0.3f}, "By placing the book in the battle slot,\nyou will discover it for yourself for real!", "Continue");
    // The slots are lifted for show while the text explains them. They take no input until the
    // next step, where the battle slot is lifted again with input on.
    step.PulledElements =
        std::vector<PulledElementData>{{FirstBookSlot, false}, {BattleBookSlot, false}, {SecondBookSlot, false}};
    return step;
}

TutorialOptions FirstBookTutorialController::FirstGameTutorialStep6() {
    TutorialOptions step = Step({0, 0.3f},
                                "I hope you will use this knowledge\nfor its intended purpose, my young student,\ntry, "
                                "drag the book into the combat slot");
    step.ElementPointer = ElementPointerData{PointerOrientation::Right, FireBookItem};
    // Both entries take input because the drag starts on the book and ends on the slot; with
    // either one left passive, the move the text asks for could not be made.
    step.PulledElements = std::vector<PulledElementData>{{BattleBookSlot, true}, {FireBookItem, true}};
    return step;
}

TutorialOptions FirstBookTutorialController::FirstGameTutorialStep7() {
    TutorialOptions step = Step({0, 0.7f},
                                "Amazing! Pay attention! now your attacks\nhave a new property due to the fact\nthat "
                                "this book is in a combat cell!\nNow your attacks are setting the enemy\non fire! "
                                "Let's go try out your\nnew abilities.");
    step.ElementPointer = ElementPointerData{PointerOrientation::Bottom, CloseWindowButton};
    step.PulledElements = std::vector<PulledElementData>{{CloseWindowButton, true}};
    return step;
}

Engine::Routine FirstBookTutorialController::Execute(TutorialView& view) {
    Engine::Routine begin = Begin(view);
    co_await begin;
    Engine::Routine step1 = ShowStep(view, 1, FirstGameTutorialStep1(), Confirm());
    co_await step1;
    // Ends when a window is pushed, whichever window it is. The signal alone does not prove that
    // the books window opened; the guard set next checks that.
    Engine::Routine step2 = ShowStep(view, 2, FirstGameTutorialStep2(), Signal(*_pushWindowSignal));
    co_await step2;
    // Must follow step 2: before the library button is pressed the window is not open, and the
    // guard would report it as closed.
    RequireBooksWindow();
    Engine::Routine step3 = ShowStep(view, 3, FirstGameTutorialStep3(), Confirm());
    co_await step3;
    Engine::Routine step4 = ShowStep(view, 4, FirstGameTutorialStep4(), Confirm());
    co_await step4;
    Engine::Routine step5 = ShowStep(view, 5, FirstGameTutorialStep5(), Confirm());
    co_await step5;
    co_await Engine::WaitFrame{};
    // Any book set into any slot ends it.
    Engine::Routine step6 =
        ShowStep(view, 6, FirstGameTutorialStep6(), Signal(*_setNewActiveBookSignal), {&_battleSlotPointer});
    co_await step6;
    // Looked up only now, when the step needs it. If there is no such button the last step is
    // skipped, since no click could end it, and the script still finishes through End.
    if (UI::Button* close = FindButton(CloseWindowButton)) {
        Engine::Routine step7 = ShowStep(view, 7, FirstGameTutorialStep7(), Click(*close));
        co_await step7;
    }
    End(view);
}

}  // namespace Tidewell::Tutorials
