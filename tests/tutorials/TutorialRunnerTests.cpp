#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/Signals/ProjectSignals.h"
#include "core/Views/ViewState.h"
#include "tests/tutorials/TutorialFixture.h"

namespace Tidewell {
namespace {

using Testing::TutorialFixture;
using Testing::TwoStepScript;

const Tutorials::LobbyTutorialRegistration twoStepScript{Tutorials::LobbyTutorialCandidate{
    100,
    [](const Player& player) {
        const auto& done = player.CompletedTutorials;
        return TwoStepScript::Armed && std::find(done.begin(), done.end(), TwoStepScript::Name) == done.end();
    },
    [](const Tutorials::LobbyTutorialServices&) { return std::make_shared<TwoStepScript>(); },
    ""}};  // nameless: the fixtures leave it to the test

class TutorialRunner : public TutorialFixture {
protected:
    void Arm(bool armed = true) { TwoStepScript::Armed = armed; }
    void Appear() { Lobby().Resolve<SceneAppearSignal>()->Fire(); }
    const std::string Confirm = std::string(Overlay) + "/Container/SpeechView/Plate/ConfirmButton";
};

// The bracket around a run and the walk through its steps to the stored completion.
TEST_F(TutorialRunner, WalksTheStepsAndStoresTheCompletion) {
    EnterTagged();
    int started = 0;
    std::vector<bool> finishedSaw;
    Engine::Connection s = Lobby().Resolve<TutorialStartedSignal>()->Subscribe([&] { ++started; });
    Engine::Connection f = Lobby().Resolve<TutorialFinishedSignal>()->Subscribe([&] {
        finishedSaw = {State().TutorialInProgress, Runner().TutorialInProgress};
    });
    Arm();
    Appear();
    EXPECT_EQ(TwoStepScript::Runs, 1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(State().TutorialInProgress);
    EXPECT_TRUE(Runner().TutorialInProgress);
    EXPECT_TRUE(View().Locked());

    Appear();
    EXPECT_EQ(TwoStepScript::Runs, 1) << "a second appearance while one runs starts nothing";

    Run(0.3);
    Click(Confirm);
    Run(0.3);
    EXPECT_EQ(TwoStepScript::StepsDone, 1);
    const int savesBefore = saveCount;
    Click(PlayButton);
    Run(0.1);
    EXPECT_EQ(TwoStepScript::StepsDone, 2);
    EXPECT_EQ(finishedSaw, (std::vector<bool>{true, true})) << "the finished signal's listeners still see the flags";
    EXPECT_FALSE(State().TutorialInProgress);
    EXPECT_FALSE(Runner().TutorialInProgress);
    EXPECT_FALSE(View().Locked());
    EXPECT_TRUE(Completed(TwoStepScript::Name));
    EXPECT_GT(saveCount, savesBefore) << "stored at once";

    Appear();
    EXPECT_EQ(TwoStepScript::Runs, 1) << "a completed tutorial does not run again";
}

// A renamed or absent target ends the run at once instead of waiting for a click that cannot come; the
// interface is released, nothing is recorded, and the next appearance tries again.
TEST_F(TutorialRunner, AMissingTargetSkipsTheTutorial) {
    EnterTagged();
    int finished = 0;
    Engine::Connection f = Lobby().Resolve<TutorialFinishedSignal>()->Subscribe([&] { ++finished; });
    TwoStepScript::SecondTarget = "RenamedPlayButton";
    Arm();
    Appear();
    Run(0.3);
    Click(Confirm);
    Run(0.5);
    EXPECT_EQ(TwoStepScript::StepsDone, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(State().TutorialInProgress);
    EXPECT_FALSE(View().Locked()) << "never left locked";
    EXPECT_FALSE(Active(std::string(Overlay) + "/Container"));
    EXPECT_EQ(Find(PlayButton)->GetComponent<UI::Canvas>(), nullptr);
    EXPECT_FALSE(Completed(TwoStepScript::Name));
    const auto before = Current();
    Click(std::string(Buttons) + "/WorldMapButton");
    Run(2.0);
    EXPECT_NE(Current(), before) << "the lobby answers";

    Appear();
    EXPECT_EQ(TwoStepScript::Runs, 2);
}

// A run cut short by the end of the program (its profile saved mid-run) plays again on the next start; a
// completed one never comes back, even after a restart.
TEST_F(TutorialRunner, ACrashMidTutorialReplaysItAndACompletedOneNeverReturns) {
    Arm();
    EnterTagged();
    EXPECT_EQ(TwoStepScript::Runs, 1) << "the lobby's appearance started it";
    Run(0.3);
    Click(Confirm);
    Run(0.3);
    Project().Resolve<SavePlayerProfileSignal>()->Fire();  // the game saves for reasons of its own
    Stop();

    EnterTagged();
    EXPECT_EQ(TwoStepScript::Runs, 2) << "replayed from its first step";
    EXPECT_FALSE(Completed(TwoStepScript::Name));
    Run(0.3);
    Click(Confirm);
    Run(0.3);
    Click(PlayButton);
    Run(0.1);
    EXPECT_TRUE(Completed(TwoStepScript::Name));
    Stop();

    EnterTagged();
    EXPECT_TRUE(Completed(TwoStepScript::Name)) << "the completion was stored";
    EXPECT_EQ(TwoStepScript::Runs, 2);
    EXPECT_FALSE(State().TutorialInProgress);
}

}  // namespace
}  // namespace Tidewell
