/*
 * Tests that the game scene starts the tutorial registered for a moment when that moment's
 * condition holds, and records it once finished. The fixture puts two test slots in place before
 * its base set-up, and a static switch keeps their conditions false until that set-up is over.
 * Entering a level or firing a wave signal then leads to a slot's condition, and its factory makes
 * a fresh script that suspends until the confirm button is clicked. The tests follow this through
 * the static run counter, the view state and the player's completed list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/RoutineRunner/WaitForEvent.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/ViewState.h"
#include "tests/level/GameSceneFixture.h"
#include "tutorials/Overlay/GameTutorialViewMediator.h"

namespace Tidewell {
namespace {

// One narrator step closed by its confirm button, in one of the game scene's two slots.
class OneStepScript final : public Tutorials::ITutorialController<Tutorials::TutorialView> {
public:
    explicit OneStepScript(std::string name) : _name(std::move(name)) {}
    // The coroutine holds the view by reference across its suspension, so the view must outlive
    // the run. Runs goes up at the start, so it counts runs begun, not runs finished. The script
    // doesn't touch the completed list itself.
    Engine::Routine Execute(Tutorials::TutorialView& view) override {
        ++Runs;
        view.LockUI();
        TutorialOptions step;
        step.Blackout = true;
        step.Narrator = NarratorData{"Hold on!", {0.5f, 0.5f}, "OK", ""};
        view.ShowTutorial(step);
        RoutineRunner::WaitForEvent confirm(view.ConfirmButtonClicked);
        co_await confirm;
        view.HideTutorial();
        view.ReleaseUI();
    }
    std::string_view TutorialName() const override { return _name; }

    // Static because the slot conditions read it with no script at hand, and each run gets a new
    // script object.
    static inline bool Armed = false;
    static inline int Runs = 0;

private:
    std::string _name;
};

// True for an empty list; the match is on the exact name.
bool NotDone(const Player& player, const std::string& name) {
    const auto& done = player.CompletedTutorials;
    return std::find(done.begin(), done.end(), name) == done.end();
}

const Tutorials::GameTutorialSlot firstLevel{
    [](int, const Game::Game& game, const Player& player) {
        return OneStepScript::Armed && game.LevelData != nullptr && game.LevelData->Id == 1 &&
               NotDone(player, "TestFirstLevel");
    },
    [](const Tutorials::GameTutorialServices&) { return std::make_shared<OneStepScript>("TestFirstLevel"); }};

const Tutorials::GameTutorialSlot wave{
    [](int waveNumber, const Game::Game& game, const Player& player) {
        // The null check must come before the level's fields are read. With a first-star wave of
        // 1, wave 2 fails the comparison and wave 1 passes it.
        return OneStepScript::Armed && game.LevelData != nullptr && game.LevelData->Id == 2 &&
               waveNumber == game.LevelData->Data.WawesForOneStar && NotDone(player, "TestWave");
    },
    [](const Tutorials::GameTutorialServices&) { return std::make_shared<OneStepScript>("TestWave"); }};

class GameTutorialRunner : public Testing::GameSceneFixture {
protected:
    // The test scripts stand in the game's slots for the test, the game's own scripts put back after it.
    void SetUp() override {
        using Tutorials::GameTutorialMoment;
        using Tutorials::GameTutorialViewMediator;
        // Read before the two Register calls, which replace what these slots hold.
        _saved = {GameTutorialViewMediator::Slot(GameTutorialMoment::SceneAppear),
                  GameTutorialViewMediator::Slot(GameTutorialMoment::WaveStarted)};
        GameTutorialViewMediator::Register(GameTutorialMoment::SceneAppear, firstLevel);
        GameTutorialViewMediator::Register(GameTutorialMoment::WaveStarted, wave);
        // Armed after the start-up, which may hand a new player to level 1 itself.
        GameSceneFixture::SetUp();
        OneStepScript::Armed = true;
        // Statics outlive a test, so a count left by the previous one would break the exact
        // numbers expected here.
        OneStepScript::Runs = 0;
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        OneStepScript::Armed = false;
        Tutorials::GameTutorialViewMediator::Register(Tutorials::GameTutorialMoment::SceneAppear, _saved[0]);
        Tutorials::GameTutorialViewMediator::Register(Tutorials::GameTutorialMoment::WaveStarted, _saved[1]);
    }
    ViewState& State() { return *Scene().Resolve<ViewState>(); }
    // A failed assertion leaves only this helper, and the calling test goes on.
    void Confirm() {
        ASSERT_TRUE(app->Events().Click("/UI/TutorialView/Container/SpeechView/Plate/ConfirmButton"));
        app->GetRuntime().RunFrames(2);
    }

private:
    std::array<Tutorials::GameTutorialSlot, 2> _saved;
};

TEST_F(GameTutorialRunner, TheFirstLevelsTutorialStartsWhenTheSceneAppears) {
    Enter(Testing::OptionsFor(Testing::MakeLevel(1)));
    EXPECT_EQ(OneStepScript::Runs, 1);
    EXPECT_TRUE(State().TutorialInProgress);
    Run(0.3);
    Confirm();
    EXPECT_FALSE(State().TutorialInProgress);
    EXPECT_FALSE(NotDone(*player, "TestFirstLevel"));
}

// Only the wave that earns the first star starts it, whatever runs already; a completed one not again.
TEST_F(GameTutorialRunner, TheWaveTutorialStartsOnItsWave) {
    Enter(Testing::OptionsFor(Testing::MakeLevel(2)));
    EXPECT_EQ(OneStepScript::Runs, 0);
    Fire<Game::WaweStartedSignal>(Game::WaweOptions{2});
    EXPECT_EQ(OneStepScript::Runs, 0);
    Fire<Game::WaweStartedSignal>(Game::WaweOptions{1});
    EXPECT_EQ(OneStepScript::Runs, 1);
    EXPECT_TRUE(State().TutorialInProgress);
    Run(0.3);
    Confirm();
    EXPECT_FALSE(State().TutorialInProgress);
    EXPECT_FALSE(NotDone(*player, "TestWave"));
    // The same wave number matches again, but the name is now in the completed list, so NotDone
    // turns the condition false and the count stays at 1.
    Fire<Game::WaweStartedSignal>(Game::WaweOptions{1});
    EXPECT_EQ(OneStepScript::Runs, 1);
}

}  // namespace
}  // namespace Tidewell
