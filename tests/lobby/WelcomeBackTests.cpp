// The welcome-back bonus: due after the configured absence only (measured from the previous run's last
// save, so an old profile played yesterday gets nothing), and its window granting it through either button.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Time/IRealTime.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/Windows/WelcomeBackWindow.h"
#include "lobby/Windows/WelcomeBackWindowOptions.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "tests/lobby/LobbyFixture.h"
#include "tests/lobby/LobbyPanelsFixture.h"

namespace Tidewell {
namespace {

const std::string Window = "/UI/WindowsManager/WelcomeBackWindow";

// Returns the texts and not just a count, so that a test can look at the newest row as well as at
// the growth.
std::vector<std::string> Transactions(const Analytics::EventsQueue& queue) {
    std::vector<std::string> rows;
    for (const auto& row : queue.QueuedRows())
        if (row.SerializedDictionary.find("\"transaction\"") != std::string::npos)
            rows.push_back(row.SerializedDictionary);
    return rows;
}

class WelcomeBack : public Testing::LobbyFixture {
protected:
    // A run of the program for a player above the bonus's level (the delivered settings: level 5, three days
    // of absence, an hour of unlimited lives).
    void Enter() {
        // Ends the previous run before starting another, so a test can call this repeatedly and
        // each call counts as a new start on the same stored data.
        Stop();
        Start([this](Inject::Container&) { player->Level = 6; });
        ASSERT_TRUE(Loaded("Lobby"));
    }
    // Moves the stored last save back by `seconds` from now, as if the program had not run since.
    void LastSavedAgo(int seconds) {
        // The program is stopped before the file is edited, so a running one cannot write its own
        // save time over the change.
        Stop();
        Engine::PreferenceStore stored(data.Path() / Engine::PreferenceStore::DefaultFileName);
        const std::string state = stored.GetString("user_state");
        const int then = Now() - seconds;
        // The profile is stored as text, and only the number after the key is replaced. With a
        // current time of 1000 and 100 seconds asked for, the text ends up with 900. The optional
        // minus sign lets a negative stored time match too.
        const std::string moved = std::regex_replace(state, std::regex(R"("LastSaveTime":-?\d+)"),
                                                     "\"LastSaveTime\":" + std::to_string(then));
        // A pattern that matched nothing would return the text unchanged, and the test would then
        // go on with the old save time.
        ASSERT_NE(moved, state);
        ASSERT_TRUE(stored.SetString("user_state", moved));
        // Writes the change to the file, where the next run will read it.
        ASSERT_TRUE(stored.Save());
    }
    static int Now() { return static_cast<int>(std::time(nullptr)); }
    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    // Read from the running program's settings, so it can be called only after Enter.
    int Timeout() { return Project().Resolve<ApplicationSettings>()->WelcomeBackBonusTimeout; }
};

TEST_F(WelcomeBack, IsDueAfterTheConfiguredAbsenceOnlyNotOnEveryStart) {
    Enter();
    // Kept in a local because LastSavedAgo stops the program, and the value is needed for both
    // shifts.
    const int timeout = Timeout();
    EXPECT_FALSE(player->WelcomeBackBonusExists()) << "a new profile";
    // Gives the next run a last save from a moment ago to measure from.
    Project().Resolve<SavePlayerProfileSignal>()->Fire();

    Enter();
    EXPECT_FALSE(player->WelcomeBackBonusExists()) << "played a moment ago";

    // The 100 seconds on either side of the limit leave room for the time a start takes, since
    // these runs go by the real clock.
    LastSavedAgo(timeout - 100);
    Enter();
    EXPECT_FALSE(player->WelcomeBackBonusExists()) << "away for less than the timeout";

    LastSavedAgo(timeout + 100);
    Enter();
    EXPECT_TRUE(player->WelcomeBackBonusExists()) << "away for longer";
    // This run saves (a level, a purchase...); the profile is as old as before, yet the next start owes nothing.
    Project().Resolve<SavePlayerProfileSignal>()->Fire();
    EXPECT_TRUE(player->WelcomeBackBonusExists()) << "the absence is measured once per run";

    // The save made above is now the previous run's last one, so the absence is close to zero
    // again.
    Enter();
    EXPECT_FALSE(player->WelcomeBackBonusExists()) << "the profile is old, but it was played just now";
}

// Works on a player built directly with a test clock, so the limit can be checked to the second,
// which the runs above cannot do.
TEST(WelcomeBackRule, ExactlyTheTimeoutDoesNotQualifyOneSecondMoreDoes) {
    ApplicationSettings settings;
    settings.WelcomeBackBonusLevelMin = 5;
    settings.WelcomeBackBonusTimeout = 3600;
    Testing::LobbyClock clock;
    Player player(settings, clock);
    player.CurrentLoginTime = clock.now;
    struct Case {
        int level, absence;
        bool due;
    };
    // With a minimum level of 5 and a timeout of 3600, level 5 itself qualifies, but 3600 seconds
    // away does not and 3601 does. Level 4 fails despite the long absence, and level 9 fails after
    // 100 seconds, so both conditions must hold.
    for (const Case& c : {Case{5, 3600, false}, Case{5, 3601, true}, Case{4, 3601, false}, Case{9, 100, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.absence << " s away");
        player.Level = c.level;
        player.PreviousSaveTime = clock.now - c.absence;
        EXPECT_EQ(player.WelcomeBackBonusExists(), c.due);
    }
}

TEST_F(WelcomeBack, TheWindowShowsTheTimeAndEitherButtonGrantsOnceWithAHeartForTheLivesPanel) {
    struct Case {
        int seconds;
        const char* shown;
        const char* button;
    };
    // The seconds here set only the text on the window: 1800 / 60 is "30m", 45 stays "45s", and
    // 7200 / 3600 is "2h". The grant checked below comes from the settings instead.
    for (const Case& c :
         {Case{1800, "30m", "RejectButton"}, Case{45, "45s", "ClaimButton"}, Case{7200, "2h", "RejectButton"}}) {
        SCOPED_TRACE(c.button);
        Enter();
        auto& tallybird = *Project().Resolve<Tallybird::TallybirdEvents>();
        auto& tws = *Project().Resolve<TWSAnalytics::TWSAnalyticsEvents>();
        for (Analytics::EventsQueue* queue :
             {static_cast<Analytics::EventsQueue*>(&tallybird), static_cast<Analytics::EventsQueue*>(&tws)}) {
            // High limits keep the rows in the queues, where they are counted before and after the
            // press.
            queue->SetMinCountToSend(1000);
            queue->SetSendIntevalSeconds(3600);
        }
        const int bonus = Project().Resolve<ApplicationSettings>()->InfinityLivesTimeWelcomeBackBonus;
        // Some unlimited time is still running, so that adding the bonus can be told from
        // replacing the end time: the result must be this value plus the bonus.
        const int endBefore = Project().Resolve<IRealTime>()->Now() + 600;
        player->InfinityLivesEndTime = endBefore;
        int hearts = 0;
        auto caught = Lobby().Resolve<HealthBonusCollectSignal>()->Subscribe(
            [&](Purchasing::BaseFlyBonusView*) { ++hearts; }, 10);
        auto options = std::make_shared<Meta::WelcomeBackWindowOptions>();
        EXPECT_TRUE(options->Fixed);
        options->InfinityLiveTime = c.seconds;
        Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<Meta::WelcomeBackWindow>(), options);
        Run(1);
        EXPECT_EQ(Find(Window + "/Content/Gift/Time")->GetComponent<UI::Label>()->Text(), c.shown);
        ASSERT_TRUE(app->Events().Click("/UI/WindowsManager/Backdrop"));
        Run(0.5);
        ASSERT_NE(Find(Window), nullptr) << "the backdrop does not close it";
        // These counts are taken after the window has opened and the backdrop was clicked, so only
        // what the button causes is measured.
        const std::size_t rows = Transactions(tallybird).size(), twsRows = Transactions(tws).size();
        const int savesBefore = saveCount;

        ASSERT_TRUE(app->Events().Click(Window + "/Content/Buttons/" + c.button));
        // A single frame, so that the press is handled while the window is still in the scene for
        // the second attempt.
        app->GetRuntime().RunFrames(1);
        // A second press before the window is gone (its event raised again): nothing more.
        Engine::Node* still = Find(Window);
        ASSERT_NE(still, nullptr);
        // Raised on the window itself instead of clicked. In the rounds that begin with the reject
        // button this also shows that the two buttons share one grant.
        still->GetComponent<Meta::WelcomeBackWindow>()->ClaimButtonClicked.Raise();
        Run(3);
        EXPECT_EQ(Find(Window), nullptr);
        // Compared as end times: a slow run (a sanitizer's) lets the time left run down while the window plays.
        EXPECT_EQ(player->InfinityLivesEndTime, endBefore + bonus) << "the settings' bonus on top of the time left";
        EXPECT_TRUE(player->WelcomeBackBonusReceived);
        EXPECT_FALSE(player->WelcomeBackBonusExists());
        EXPECT_EQ(saveCount - savesBefore, 1);
        EXPECT_EQ(hearts, 1);
        // The newest row is looked at for its content, and the size check makes sure that it is
        // the one this press added.
        const auto reports = Transactions(tallybird);
        ASSERT_EQ(reports.size() - rows, 1u);
        EXPECT_NE(reports.back().find("\"debit\":1,\"type\":90,\"amount\":" + std::to_string(bonus) +
                                      ",\"ref\":15,\"ref_id\":0"),
                  std::string::npos)
            << reports.back();
        const auto twsReports = Transactions(tws);
        ASSERT_EQ(twsReports.size() - twsRows, 1u);
        EXPECT_NE(twsReports.back().find("welcome_back_reward"), std::string::npos) << twsReports.back();
        EXPECT_NE(twsReports.back().find("BOOSTER_UNLIMITED_LIVES"), std::string::npos) << twsReports.back();
        // The lambda counts into a variable of this round, so it must not outlive it.
        caught.Disconnect();
    }
}

}  // namespace
}  // namespace Tidewell
