/*
 * Runs one straight coroutine: two narrator messages closed by the confirm button, then three
 * button presses, with the UI locked and the pause held throughout. Execute awaits PressStep as a
 * child routine for each button. Reports go out as steps end, 0 for the start and 1 to 5 for the
 * steps. The name that Execute records last is the one ShouldBeShown looks for, which keeps a
 * finished tutorial from starting again.
 */
#include "tutorials/Game/FirstTutorialController.h"

#include <algorithm>
#include <string>

#include "core/RoutineRunner/WaitForEvent.h"
#include "platform/engine/Log.h"
#include "platform/engine/Waits.h"
#include "tutorials/Game/BattleTutorialSteps.h"
#include "tutorials/Overlay/GameTutorialViewMediator.h"

namespace Tidewell::Tutorials {

namespace {

using namespace BattleTutorialSteps;

constexpr const char* Greeting =
    "Pshh.. Pshh.. Reception-reception!\n Hello? Can you hear me?! \nWe are surrounded! wake up soon!";
constexpr const char* NoTime = "There is no time to explain,\n it's time for adventure and magic!";
constexpr const char* Sword =
    "If I was inside the game,\nthere would DEFINITELY\nbe a blue button with a sword.\nAnd she would DEFINITELY "
    "be\nneeded in order to one day become\na legendary hero!";
constexpr const char* Damage =
    "A long time ago, a wise wizard told me,\n press the “damage” button and your “damage”\n "
    "will increase.Try it, my young disciple.";
constexpr const char* Health =
    "Then, he added: \n- “press the “Health” button \nand your “Health” will increase.” "
    "\nTry it, my young disciple.";

GameTutorialSlot Slot() {
    GameTutorialSlot slot;
    // The wave number is ignored: this slot is asked when the scene appears, and the level and the
    // player's record decide.
    slot.ShouldBeShown = [](int, const Game::Game& game, const Player& player) {
        return FirstTutorialController::ShouldBeShown(player, game);
    };
    slot.Make = [](const GameTutorialServices& services) {
        return std::make_shared<FirstTutorialController>(services.SetPauseStateSignal, services.Player);
    };
    return slot;
}

const GameTutorialRegistration registration{GameTutorialMoment::SceneAppear, Slot()};

}  // namespace

bool FirstTutorialController::ShouldBeShown(const Player& player, const Game::Game& game) {
    if (game.LevelData == nullptr || game.LevelData->Id != 1) return false;
    const auto& completed = player.CompletedTutorials;
    return std::find(completed.begin(), completed.end(), Name) == completed.end();
}

Engine::Routine FirstTutorialController::Execute(TutorialView& view) {
    // Lives in the coroutine's frame, so destroying a suspended run also runs its destructor and
    // resumes the battle.
    PauseHold pause(_setPauseStateSignal);
    view.LockUI();
    pause.Hold();
    LogStep(view, Name, 0, "tutor_start");

    view.ShowTutorial(NarratorStep(Greeting, ContinueText));
    {
        RoutineRunner::WaitForEvent confirm(view.ConfirmButtonClicked);
        co_await confirm;
    }
    // Sent after the confirm, so step_1 means that the first message was closed, not that it was
    // shown.
    LogStep(view, Name, 1, "step_1");
    view.ShowTutorial(NarratorStep(NoTime, ContinueText));
    {
        RoutineRunner::WaitForEvent confirm(view.ConfirmButtonClicked);
        co_await confirm;
    }
    LogStep(view, Name, 2, "step_2");
    view.HideTutorial();

    {
        Engine::Routine sword = PressStep(view, Sword, PhysicDownButton, true, 3);
        co_await sword;
    }
    co_await Engine::WaitRealSeconds{SettleSeconds};
    {
        Engine::Routine damage = PressStep(view, Damage, DamageUpgradeButton, false, 4);
        co_await damage;
    }
    {
        Engine::Routine health = PressStep(view, Health, HealthUpgradeButton, false, 5);
        co_await health;
    }

    pause.Release();
    // Reached only after the last step, so a run stopped halfway records nothing and can be
    // offered again. Steps skipped for a missing button do not prevent the record.
    MarkCompleted(*_player, Name);
    view.ReleaseUI();
}

Engine::Routine FirstTutorialController::PressStep(TutorialView& view, const char* speech, const char* tag,
                                                   bool ownButton, int step) {
    Engine::Node* element = FindTagged(view, tag);
    UI::Button* button = nullptr;
    if (element != nullptr)
        button = ownButton ? element->GetComponent<UI::Button>() : element->GetComponentInChildren<UI::Button>(true);
    // Covers both a missing tag and a tagged object without a button. Returning here shows and
    // reports nothing, and the later numbers do not shift: without the damage button the reports
    // go from 3 to 5.
    if (button == nullptr) {
        Engine::Log::Warning("Tutorial {0}: no button tagged {1}, its step is skipped", Name, tag);
        co_return;
    }
    // No confirm text is passed, so the bubble has no button of its own and the step depends on
    // the lifted element being pressed.
    TutorialOptions options = NarratorStep(speech);
    options.ElementPointer = ElementPointerData{PointerOrientation::Top, tag};
    options.PulledElements = std::vector<PulledElementData>{{tag, true}};
    view.ShowTutorial(options);
    {
        ButtonClickWait click(*button, Name);
        co_await click;
        // The wait also ends when the button disappears; that case is not reported as a step, but
        // the tutorial is still hidden and the script moves on.
        if (click.Clicked()) LogStep(view, Name, step, "step_" + std::to_string(step));
    }
    view.HideTutorial();
}

}  // namespace Tidewell::Tutorials
