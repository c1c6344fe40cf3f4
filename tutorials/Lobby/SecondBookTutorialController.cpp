/*
 * Teaches a player at level 6 to place the earth book, in five steps, and registers that tutorial
 * with the lobby. The first step ends when a window is pushed, and the later ones follow
 * RequireBooksWindow. Two of them wait for a book to be set, with extra hands on the slots it can
 * go to; the other two are texts to confirm.
 */
#include "tutorials/Lobby/SecondBookTutorialController.h"

#include <algorithm>

#include "tutorials/Overlay/LobbyTutorialViewMediator.h"

namespace Tidewell::Tutorials {

namespace {
const LobbyTutorialRegistration registration{
    LobbyTutorialCandidate{4, &SecondBookTutorialController::ShouldBeShown,
                           [](const LobbyTutorialServices& services) {
                               return std::make_shared<SecondBookTutorialController>(
                                   services.ViewState, services.PushWindowSignal, services.SetNewActiveBookSignal);
                           },
                           SecondBookTutorialController::Name}};

constexpr const char* EarthBookItem = "EarthBookItem";
}  // namespace

SecondBookTutorialController::SecondBookTutorialController(
    std::shared_ptr<Tidewell::ViewState> viewState, std::shared_ptr<PushWindowSignal> pushWindowSignal,
    std::shared_ptr<SetNewActiveBookSignal> setNewActiveBookSignal)
    : BookTutorialScript(Name, std::move(viewState), std::move(pushWindowSignal), std::move(setNewActiveBookSignal)) {}

// Name is also the tutorial name the constructor passes on to be recorded. Changing it would offer
// the tutorial again to a level 6 player who has already completed it.
bool SecondBookTutorialController::ShouldBeShown(Player& player) {
    const auto& done = player.CompletedTutorials;
    return player.Level == 6 && std::find(done.begin(), done.end(), Name) == done.end();
}

TutorialOptions SecondBookTutorialController::FirstGameTutorialStep1() {
    TutorialOptions step = Step({0.05f, 0.65f},
                                "Young student! You've got\nanother book of magic! What do we have here?\nAh!!!! The "
                                "Book of EARTH Magic!\nLet's use it!");
    step.ElementPointer = ElementPointerData{PointerOrientation::Top, BooksLibraryButton};
    step.PulledElements = std::vector<PulledElementData>{{BooksLibraryButton, true}};
    return step;
}

TutorialOptions SecondBookTutorialController::FirstGameTutorialStep2() {
    TutorialOptions step =
        Step({0, 0.3f}, "Yes, here it is!\nTake the book with you into battle,\nas I taught you before!");
    step.ElementPointer = ElementPointerData{PointerOrientation::Right, EarthBookItem};
    // A drag needs both of its ends, so the book and the two slots are all interactive: if one of
    // the three is hidden before a book is set, the step is abandoned. The options hold a single
    // pointer, used for the book; Execute adds the hands on the slots.
    step.PulledElements =
        std::vector<PulledElementData>{{FirstBookSlot, true}, {SecondBookSlot, true}, {EarthBookItem, true}};
    return step;
}

TutorialOptions SecondBookTutorialController::FirstGameTutorialStep3() {
    return Step({0, 0.3f}, "I want to share with you one secret\nknowledge that an old magician taught me!",
                "Continue");
}

TutorialOptions SecondBookTutorialController::FirstGameTutorialStep4() {
    TutorialOptions step = Step({0, 0.3f},
                                "The fact is that you can use your\nnew book of EARTH MAGIC in the\nbattle slot "
                                "INSTEAD OF the book of FIRE MAGIC,\nlet's try it!");
    step.ElementPointer = ElementPointerData{PointerOrientation::Right, EarthBookItem};
    // Only the battle slot and the book are watched in this step; the two slots of step 2 no
    // longer matter to it.
    step.PulledElements = std::vector<PulledElementData>{{BattleBookSlot, true}, {EarthBookItem, true}};
    return step;
}

TutorialOptions SecondBookTutorialController::FirstGameTutorialStep5() {
    return Step({0, 0.3f},
                "Look, your auto attack has changed!\nnow you have an earth wave,\nlet's try it out in battle!",
                "Continue");
}

Engine::Routine SecondBookTutorialController::Execute(TutorialView& view) {
    Engine::Routine begin = Begin(view);
    co_await begin;
    Engine::Routine step1 = ShowStep(view, 1, FirstGameTutorialStep1(), Signal(*_pushWindowSignal));
    co_await step1;
    // Step 1 ends on the push signal itself, and one frame passes before the books window is
    // required. The requirement has to follow step 1, because it is that step's click that opens
    // the window.
    co_await Engine::WaitFrame{};
    RequireBooksWindow();
    // Any book set into any slot ends each drag step.
    Engine::Routine step2 = ShowStep(view, 2, FirstGameTutorialStep2(), Signal(*_setNewActiveBookSignal),
                                     {&_firstSlotPointer, &_secondSlotPointer});
    co_await step2;
    Engine::Routine step3 = ShowStep(view, 3, FirstGameTutorialStep3(), Confirm());
    co_await step3;
    // ShowStep makes a new wait for each step, so the book set in step 2 does not end this one.
    // The pointer record is a const member of this object, so its address stays valid until
    // ShowStep uses it again to remove the hand.
    Engine::Routine step4 =
        ShowStep(view, 4, FirstGameTutorialStep4(), Signal(*_setNewActiveBookSignal), {&_battleSlotPointer});
    co_await step4;
    Engine::Routine step5 = ShowStep(view, 5, FirstGameTutorialStep5(), Confirm());
    co_await step5;
    End(view);
}

}  // namespace Tidewell::Tutorials
