/*
 * Plays a table of narrator lines as one coroutine, pausing the battle for its whole length.
 * StepOptions turns a table entry into view options, and Execute shows the entries in order, each
 * waiting for a confirm. A step is reported once it is confirmed, just before the next one is
 * shown. Completion is recorded after the last confirm, and ShouldBeShown checks that record.
 */
#include "tutorials/Game/GameTutorialController.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/RoutineRunner/WaitForEvent.h"
#include "platform/engine/Waits.h"
#include "tutorials/Game/BattleTutorialSteps.h"
#include "tutorials/Overlay/GameTutorialViewMediator.h"

namespace Tidewell::Tutorials {

namespace {

using namespace BattleTutorialSteps;

struct Step {
    const char* speech;
    const char* lifted;  // null: nothing lifted
};

// The order here is the order on screen. Execute has the numbers 2 to 6 and 7 written into it, so
// adding or removing an entry means changing its loop and its last step as well as the array size.
const std::array<Step, 7> Steps{{
    {"Oh, look, you've earned a star!", GameTutorialController::StarsProgressPlate},
    {"You earn stars when \nyou pass certain waves on the level!", GameTutorialController::WaveInfoPanel},
    {"The more stars you get,\nthe more crystals you earn!", GameTutorialController::SoftCurrencyPanel},
    {"And also, I'll tell you a secret…", nullptr},
    {"There's a very handy scale up here!\nIt shows at what stage\nof the level you are now!", nullptr},
    {"And maybe you already guessed it,\nbut when you get the last star on the level\n- the level does not end!",
     GameTutorialController::ProgressLevelPanel},
    {"If you stay further, you will earn\nmore crystals,and with each wave\nyou will increaseyour chances\nof "
     "knocking out some rare stuff!!!",
     nullptr},
}};

// Step `number`, counted from 1.
TutorialOptions StepOptions(const TutorialView& view, std::size_t number) {
    // Number 1 reads index 0 and number 7 reads index 6. A number of 0 would wrap to a huge index,
    // which at() rejects with an exception instead of reading outside the table.
    const Step& step = Steps.at(number - 1);
    TutorialOptions options = NarratorStep(step.speech, ContinueText);
    if (step.lifted != nullptr) {
        // When the element is missing, PulledElements stays unset and the text is still shown.
        if (auto lifted = Lifted(view, GameTutorialController::Name, step.lifted))
            options.PulledElements = std::vector<PulledElementData>{*lifted};
    }
    return options;
}

std::string StepName(std::size_t number) { return "step_" + std::to_string(number); }

GameTutorialSlot Slot() {
    GameTutorialSlot slot;
    slot.ShouldBeShown = [](int waveNumber, const Game::Game& game, const Player& player) {
        return GameTutorialController::ShouldBeShown(waveNumber, game, player);
    };
    slot.Make = [](const GameTutorialServices& services) {
        return std::make_shared<GameTutorialController>(services.SetPauseStateSignal, services.Player);
    };
    return slot;
}

const GameTutorialRegistration registration{GameTutorialMoment::WaveStarted, Slot()};

}  // namespace

bool GameTutorialController::ShouldBeShown(int waveNumber, const Game::Game& game, const Player& player) {
    if (game.LevelData == nullptr || game.LevelData->Id != 2) return false;
    // An exact match, not a minimum: if the level gives a star per 5 waves, wave 5 passes while
    // waves 4 and 6 do not.
    if (waveNumber != game.LevelData->Data.WawesForOneStar) return false;
    const auto& completed = player.CompletedTutorials;
    return std::find(completed.begin(), completed.end(), Name) == completed.end();
}

Engine::Routine GameTutorialController::Execute(TutorialView& view) {
    // The wave's own listeners go first: the star it earns is on the plate by the next frame.
    co_await Engine::WaitFrame{};
    // Taken after the frame wait, so the wave's other listeners have run before the battle stops.
    PauseHold pause(_setPauseStateSignal);
    view.LockUI();
    pause.Hold();
    LogStep(view, Name, 0, "tutor_start");

    view.ShowTutorial(StepOptions(view, 1));
    {
        RoutineRunner::WaitForEvent confirm(view.ConfirmButtonClicked);
        co_await confirm;
    }
    // Each pass first reports the step just confirmed, then shows its own: with number 2 it logs
    // step_1 and shows the second entry. The last pass, number 6, logs step_5, which leaves step_6
    // to be logged after the loop.
    for (std::size_t number = 2; number <= 6; ++number) {
        LogStep(view, Name, static_cast<int>(number - 1), StepName(number - 1));
        view.HideTutorial();
        view.ShowTutorial(StepOptions(view, number));
        RoutineRunner::WaitForEvent confirm(view.ConfirmButtonClicked);
        co_await confirm;
    }
    // The last step keeps the level's progress lifted from the one before.
    LogStep(view, Name, 6, StepName(6));
    // Unlike in the loop, no HideTutorial comes before this, and the seventh entry names no
    // element itself, so the lift depends on what step 6 left in place.
    view.ShowTutorial(StepOptions(view, 7));
    {
        RoutineRunner::WaitForEvent confirm(view.ConfirmButtonClicked);
        co_await confirm;
    }
    LogStep(view, Name, 7, StepName(7));
    view.HideTutorial();
    pause.Release();
    // Comes after the last confirm, so a run cut short leaves the name unrecorded and the tutorial
    // can start on a later try.
    MarkCompleted(*_player, Name);
    view.ReleaseUI();
}

}  // namespace Tidewell::Tutorials
