/*
 * Drives the lobby's main panel through the signals it listens to and checks the windows it
 * pushes, the sounds it plays and what it changes on the player. A test fires a signal on the
 * scene's container, then reads the fixture's records: pushes, audio and saves. Order matters for
 * the scene's appearance, since a failed Facebook login opens a window only after it. The entry
 * cases use a fixture of their own, because the way the lobby was entered has to be set in the
 * constructor, before the test body runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LobbyPanelsFixture.h"
#include "game_ui/LaunchLevelWindowOptions.h"
#include "platform/engine/Log.h"

namespace Tidewell {
namespace {

class MapView : public Testing::LobbyPanelsFixture {
protected:
    MapView() { panels = {"Layouts/Lobby/MetaGameView"}; }

    void Appear() {
        Scene().Resolve<SceneAppearSignal>()->Fire();
        app->GetRuntime().RunFrames(1);
    }
    // Matches the track and its loop flag together, so the right track played with the wrong
    // looping does not count.
    bool MusicPlayed(const std::string& id, bool looped) {
        return std::find(audio->music.begin(), audio->music.end(), std::make_pair(id, looped)) != audio->music.end();
    }
    // Acts as the end of a level download. The level is also kept in fetched, so that a test can
    // compare the window's level with the very object that was sent.
    void Fetched(int id, const std::string& levelId) {
        Game::PrefetchOptions options;
        options.Id = id;
        options.Type = Game::LevelType::MainChain;
        options.LevelId = levelId;
        auto level = std::make_shared<Game::Level>();
        level->Id = id;
        level->Cohort = 2;
        level->Hard = true;
        level->Data.WawesCount = 12;
        fetched = level;
        Scene().Resolve<Game::LevelFetchedSignal>()->Fire(options, level);
    }

    std::shared_ptr<Game::Level> fetched;
};

TEST_F(MapView, TheLobbyMusicLoopsFromTheStart) { EXPECT_TRUE(MusicPlayed("lobby_music_01", true)); }

// The scene appears twice but only one save is expected: the second time the player is already
// onboarded and nothing is written.
TEST_F(MapView, AppearingMarksThePlayerOnboardedOnceAndPlaysTheJingleOnAFirstEntry) {
    player->Onboarded = false;
    Appear();
    Appear();
    EXPECT_TRUE(player->Onboarded);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(MusicPlayed("game_enter_music", false));
    EXPECT_EQ(audio->Count("live_disappear"), 0);
    EXPECT_TRUE(pushes.empty()) << "the lobby opens no window by itself";
}

TEST_F(MapView, AFetchedLevelOpensTheLaunchWindowWithACopyOfTheLevel) {
    struct Case {
        int id;
        bool replay;
        int stars;
    };
    // Level 7 has a completed record with 2 stars, so its launch counts as a replay and shows
    // them. Level 8 has no record and gets no replay and 0 stars.
    player->CompletedLevels[7] = 2;
    for (const Case& c : std::vector<Case>{{7, true, 2}, {8, false, 0}}) {
        SCOPED_TRACE(c.id);
        // Without this the second round would still see the first round's window in the list.
        pushes.clear();
        Fetched(c.id, std::to_string(c.id));
        ASSERT_EQ(PushedNames(), std::vector<std::string>{"LaunchLevelWindow"});
        auto launch = std::dynamic_pointer_cast<Game::LaunchLevelWindowOptions>(pushes[0].options);
        ASSERT_TRUE(launch);
        EXPECT_EQ(launch->Replay, c.replay);
        EXPECT_EQ(launch->Stars, c.stars);
        EXPECT_EQ(launch->Cascade, -1);
        EXPECT_FALSE(launch->StarTournament);
        EXPECT_EQ(launch->LevelId, std::to_string(c.id));
        EXPECT_EQ(launch->LevelType, Game::LevelType::MainChain);
        EXPECT_EQ(launch->LevelPattern, 0);
        EXPECT_FALSE(launch->Fixed || launch->WithPause || launch->Single || launch->Secondary);
        ASSERT_TRUE(launch->LevelData);
        // A different pointer with equal fields below shows that the window received its own copy.
        EXPECT_NE(launch->LevelData, fetched);
        EXPECT_EQ(launch->LevelData->Id, c.id);
        EXPECT_EQ(launch->LevelData->Cohort, 2);
        EXPECT_TRUE(launch->LevelData->Hard);
        EXPECT_EQ(launch->LevelData->Data.WawesCount, 12);
        Settle();
        EXPECT_TRUE(Active("/UI/WindowsManager/LaunchLevelWindow"));
        // The Hard flag changes the title, so level 7 reads "Hard Level 7".
        EXPECT_EQ(Text("/UI/WindowsManager/LaunchLevelWindow/Body/Header/Title"), "Hard Level " + std::to_string(c.id));
        // The window is closed before the next round, so that round's checks look at its own
        // window.
        PopTop();
        Settle();
    }
}

TEST_F(MapView, LacksOpenTheirWindows) {
    Scene().Resolve<PlayerHealthLackSignal>()->Fire();
    Scene().Resolve<NetworkLackSignal>()->Fire();
    Scene().Resolve<Game::LevelFetchingErrorSignal>()->Fire(Game::PrefetchOptions{});
    Engine::LogCapture log;
    Scene().Resolve<HardCurrencyLackSignal>()->Fire();
    // Four signals give three windows: the lack of hard currency only leaves a log entry. A lost
    // network and a failed level fetch both lead to the same window.
    EXPECT_EQ(PushedNames(),
              (std::vector<std::string>{"HealthStoreWindow", "LostConnectionWindow", "LostConnectionWindow"}));
    EXPECT_EQ(pushes[0].options, WindowOptions::Empty());
    EXPECT_NE(pushes[1].options, WindowOptions::Empty()) << "a window of its own options";
    EXPECT_EQ(log.Count("OnHardCurrencyLack"), 1);
}

// The login failure before the appearance is dropped, not queued: after the second signal the list
// holds one window, not two.
TEST_F(MapView, AFailedFacebookLoginOpensItsWindowOnlyAfterTheSceneAppeared) {
    Scene().Resolve<FacebookLogingFailedSignal>()->Fire();
    EXPECT_TRUE(pushes.empty());
    Appear();
    Scene().Resolve<FacebookLogingFailedSignal>()->Fire();
    ASSERT_EQ(PushedNames(), std::vector<std::string>{"FacebookFailWindow"});
    EXPECT_NE(pushes[0].options, WindowOptions::Empty()) << "a window of its own options";
    Settle();
    EXPECT_TRUE(Active("/UI/WindowsManager/FacebookFailWindow"));
}

TEST_F(MapView, ABoughtItemPlaysThePurchaseSound) {
    Scene().Resolve<ItemBoughtSignal>()->Fire();
    EXPECT_EQ(audio->Count("buy_any_item"), 1);
}

struct EntryCase {
    const char* name;
    std::optional<LobbySceneOptions> options;
    bool unlimited;
    bool jingle;
    bool lifeLost;
};

class MapViewEntry : public Testing::LobbyPanelsFixture, public ::testing::WithParamInterface<EntryCase> {
protected:
    // GetParam is already available in the constructor, so the options and the player's unlimited
    // lives are in place before the scene appears in the test body.
    MapViewEntry() {
        panels = {"Layouts/Lobby/MetaGameView"};
        sceneOptions = GetParam().options;
        if (GetParam().unlimited) player->SetInfinityLivesTime(600);
    }
};

// No frame runs between the signal and the checks, so the sounds have to be requested while the
// signal is being handled.
TEST_P(MapViewEntry, TheEntrySoundFollowsHowTheLobbyWasEntered) {
    Scene().Resolve<SceneAppearSignal>()->Fire();
    const bool jingle = std::find(audio->music.begin(), audio->music.end(),
                                  std::make_pair(std::string("game_enter_music"), false)) != audio->music.end();
    EXPECT_EQ(jingle, GetParam().jingle);
    EXPECT_EQ(audio->Count("live_disappear"), GetParam().lifeLost ? 1 : 0);
}

LobbySceneOptions Entered(bool win, bool reload = false) {
    LobbySceneOptions options;
    options.Win = win;
    options.ReloadAfterTimeOut = reload;
    return options;
}

// No options at all means a first entry and plays the jingle. Options without a win mean a lost
// life, unless unlimited lives are running. The reload row also has Win set, yet expects the
// jingle that a plain win does not get.
INSTANTIATE_TEST_SUITE_P(Entries, MapViewEntry,
                         ::testing::Values(EntryCase{"FirstEntry", std::nullopt, false, true, false},
                                           EntryCase{"AfterAWin", Entered(true), false, false, false},
                                           EntryCase{"AfterALoss", Entered(false), false, false, true},
                                           EntryCase{"AfterALossWithUnlimitedLives", Entered(false), true, false,
                                                     false},
                                           EntryCase{"ReloadAfterTimeOut", Entered(true, true), false, true, false}),
                         [](const auto& entry) { return std::string(entry.param.name); });

}  // namespace
}  // namespace Tidewell
