/*
 * Starts the application up to the lobby and checks what an entry leaves behind: bindings, log
 * lines, enter time and scene options. Scene changes are driven by firing signals taken from the
 * current scene's container and then running the clock long enough for the switch to finish. Each
 * entry is expected to bring its own container, so the tests call Lobby() again after a switch.
 * Project-wide objects are altered in the callback given to Start, before the lobby makes use of
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "board/GameSignals.h"
#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Fly/FlyObjectView.h"
#include "commerce/Panels/LevelRewardFlight.h"
#include "core/Items/BookItemView.h"
#include "core/Items/InventoryItemView.h"
#include "core/Meta/MetaGame.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/MetaGameSettings.h"
#include "core/Time/IRealTime.h"
#include "core/Views/ViewState.h"
#include "core/Widgets/Images/NetworkImage.h"
#include "core/Windows/BaseWindow.h"
#include "lobby/LobbySignals.h"
#include "platform/engine/Time.h"
#include "tests/core/PictureServer.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell {
namespace {

using Testing::LobbyFixture;

// Returns the wanted texts, not the whole lines, in the order the log has them. Comparing the
// result with the wanted list therefore checks order and number at once: a missing, repeated or
// swapped step gives a different vector.
std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    std::vector<std::string> found;
    for (const auto& line : lines)
        for (const auto& w : wanted)
            if (line.find(w) != std::string::npos) found.push_back(w);
    return found;
}

TEST_F(LobbyFixture, AReturningPlayerReachesTheLobbyWhichAppearsOnceWithItsMapAndFactories) {
    // The capture has to exist before Start, or errors logged on the way to the lobby would be
    // missed.
    Engine::LogCapture errors(Engine::LogLevel::Error);
    Start();
    ASSERT_TRUE(Loaded("Lobby"));
    // Only the unconfigured online services complain.
    for (const auto& line : errors.Lines())
        EXPECT_TRUE(line.find("manifest") != std::string::npos || line.find("Time sync") != std::string::npos) << line;
    EXPECT_FALSE(Loaded(Application::PreloadingScene));
    EXPECT_EQ(appearances, 1);
    auto& c = Lobby();
    // On the first entry no scene has handed options over, so the binding itself is absent. After
    // a level the next test resolves it.
    EXPECT_FALSE(c.HasBinding<LobbySceneOptions>());
    const auto& settings = *Project().Resolve<Meta::MetaGameSettings>();
    auto meta = c.Resolve<Meta::MetaGame>();
    EXPECT_EQ(meta->Locations.size(), settings.LocationCards.size());
    EXPECT_EQ(meta->CurrentScreen, Meta::MovePanelScreen::RegionMap);
    EXPECT_TRUE(c.TryResolve<BaseWindow::Factory>());
    EXPECT_TRUE(c.TryResolve<Purchasing::FlyCoinChainView::Factory>());
    EXPECT_TRUE(c.TryResolve<Purchasing::FlyObjectView::Factory>());
    EXPECT_TRUE(c.TryResolve<Purchasing::LevelRewardFlight>());
    EXPECT_TRUE(c.TryResolve<Meta::InventoryItemView::Factory>());
    EXPECT_TRUE(c.TryResolve<Meta::BookItemView::Factory>());
    EXPECT_TRUE(c.TryResolve<Meta::CurrentLevelInvisibleSignal>());
    EXPECT_TRUE(c.TryResolve<Game::LevelFetchedSignal>());
    // The item views come from their templates.
    auto& book = c.Resolve<Meta::BookItemView::Factory>()->Create();
    EXPECT_EQ(book.GetNode().Name(), "BookItemView");
    EXPECT_GT(c.Resolve<ViewState>()->SceneEnterTime, 0.0f);
}

// A level's way: the lobby leaves for "Game" and the way back enters the lobby with the level's options.
TEST_F(LobbyFixture, TheLobbyLeavesForALevelAndTheWayBackEntersItAgainWithTheOptions) {
    Start();
    ASSERT_TRUE(Loaded("Lobby"));
    Engine::LogCapture log(Engine::LogLevel::Info);
    Lobby().Resolve<Game::SwitchToGameSignal>()->Fire(*Testing::OptionsFor(Testing::MakeLevel(4)));
    // The switch isn't finished when Fire returns; these 2.5 s let it run to its end before the
    // scenes are checked.
    Run(2.5);
    ASSERT_TRUE(Loaded("Game"));
    EXPECT_FALSE(Loaded("Lobby"));
    // The counter covers every scene that appears, not just lobbies: 1 for the first lobby, 2 for
    // the level, 3 for the lobby after it.
    EXPECT_EQ(appearances, 2);
    LobbySceneOptions won;
    won.Win = true;
    won.LevelUp = true;
    // The way back is fired from the level's own container, since the first lobby is no longer
    // loaded.
    Testing::ContainerOf(*app, "Game").Resolve<Game::SwitchToLobbySignal>()->Fire(won);
    Run(2.5);
    ASSERT_TRUE(Loaded("Lobby"));
    EXPECT_FALSE(Loaded("Game"));
    EXPECT_EQ(appearances, 3);
    auto options = Lobby().Resolve<LobbySceneOptions>();
    EXPECT_TRUE(options->Win);
    EXPECT_TRUE(options->LevelUp);
    EXPECT_EQ(log.Count("Unable to use settings resource"), 0);
}

// Observable steps of the start's one firing: the start's enter time, then the three notifications in order,
// on every entry into the lobby.
TEST_F(LobbyFixture, EveryEntryRunsTheStartCommandsInTheirOrder) {
    Engine::LogCapture log(Engine::LogLevel::Info);
    // The player is prepared here because the notifications are scheduled during the entry itself;
    // changes made after Start would come too late for the first round.
    Start([](Inject::Container& project) {
        auto* p = project.Resolve<Player>().get();
        p->InfinityLivesEndTime = 0;
        p->SetHealth(2);  // a refill to come
        p->DailyBonusLastTime = project.Resolve<IRealTime>()->Now();
    });
    ASSERT_TRUE(Loaded("Lobby"));
    const std::vector<std::string> steps{"Starting the Lobby container", "Scheduled refill lives",
                                         "Scheduled daily bonus", "Scheduled retention"};
    EXPECT_EQ(Matching(log.Lines(), steps), steps);
    // Kept as a plain number, because after the switch Lobby() stands for the new entry with its
    // own enter time.
    const float firstEnter = Lobby().Resolve<ViewState>()->SceneEnterTime;

    Lobby().Resolve<Game::SwitchToLobbySignal>()->Fire(LobbySceneOptions{});
    Run(2.5);
    ASSERT_TRUE(Loaded("Lobby"));
    // The log capture spans both entries, so the four steps must appear twice in full, one round
    // after the other.
    std::vector<std::string> twice = steps;
    twice.insert(twice.end(), steps.begin(), steps.end());
    EXPECT_EQ(Matching(log.Lines(), steps), twice);
    EXPECT_GT(Lobby().Resolve<ViewState>()->SceneEnterTime, firstEnter);
}

// The enter time that puts the lobby `seconds` of real time ago, as the reload compares it.
float EnteredAgo(float seconds) {
    // Float subtraction may round the enter time too far back. With now = 1000 and seconds = 0.7,
    // neighbouring floats are about 0.00006 apart and the difference comes out as 0.700012. One
    // step towards now makes it 0.69995, so the result is never more than the wanted time away.
    const auto now = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    float enter = now - seconds;
    while (now - enter > seconds) enter = std::nextafter(enter, now);
    return enter;
}

TEST_F(LobbyFixture, AnUnpauseReloadsTheLobbyOnlyAfterMoreThanTheReloadTimeout) {
    Start();
    ASSERT_TRUE(Loaded("Lobby"));
    const auto timeout = static_cast<float>(Project().Resolve<ApplicationSettings>()->SceneReloadTimeout);
    struct Case {
        const char* what;
        float away;
        int reloads;
    };
    // The order of the cases matters: the first one reloads nothing, so the second goes on in the
    // same lobby without another Start.
    for (const Case& c : {Case{"exactly the timeout", timeout, 0}, Case{"a second more", timeout + 1, 1}}) {
        SCOPED_TRACE(c.what);
        std::vector<LobbySceneOptions> reloads;
        auto watch = Lobby().Resolve<Game::SwitchToLobbySignal>()->Subscribe(
            [&](const LobbySceneOptions& o) { reloads.push_back(o); });
        Lobby().Resolve<ViewState>()->SceneEnterTime = EnteredAgo(c.away);
        Project().Resolve<ApplicationUnpauseSignal>()->Fire();
        Project().Resolve<ApplicationUnpauseSignal>()->Fire();  // a second notice reloads no more
        ASSERT_EQ(static_cast<int>(reloads.size()), c.reloads);
        // The handler refers to this round's vector, and after the first case the lobby lives on
        // into the next round. The subscription must end before the vector does.
        watch.Disconnect();
        if (c.reloads == 0) continue;
        const LobbySceneOptions& o = reloads.front();
        // A reload after a pause is a plain entry: it must not look like a win, a level-up or a
        // reward to the lobby that receives it.
        EXPECT_FALSE(o.Win || o.LevelUp || o.InstantExit || o.ReloadAfterTimeOut);
        EXPECT_EQ(o.SoftCurrencyReward, 0);
        Run(2.5);
        ASSERT_TRUE(Loaded("Lobby"));
        EXPECT_FALSE(Lobby().Resolve<LobbySceneOptions>()->Win);
        // One appearance from the start and one from the reload, although the unpause was fired
        // twice in each case.
        EXPECT_EQ(appearances, 2);
    }
}

TEST_F(LobbyFixture, OnlyAWebAddressAvatarIsFetchedAhead) {
    // The bodies are no valid pictures, which doesn't matter here: the test counts requests and
    // never looks at a decoded avatar.
    Testing::PictureServer server({{"/a.png", {"not a picture"}}, {"/b.png", {"not a picture"}}}, "", {});
    struct Case {
        std::string avatar;
        const char* path;
        int hits;
    };
    // The last two cases share a path that must stay at zero hits. The third points at this very
    // server but has no scheme, so a fetch made by mistake would arrive and be counted.
    for (const Case& c : {Case{server.Url("/a.png"), "/a.png", 1}, Case{"avatar_3", "/b.png", 0},
                          Case{"//127.0.0.1:" + std::to_string(server.Port()) + "/b.png", "/b.png", 0}}) {
        SCOPED_TRACE(c.avatar);
        Start([&c](Inject::Container& project) { project.Resolve<Player>()->SelfAvatar = c.avatar; });
        ASSERT_TRUE(Loaded("Lobby"));
        // Where no hit is expected, the loop below ends before its first turn, so this half second
        // is all the time a wrong fetch has to show up.
        Run(0.5);
        // The fetch runs on the web client's thread: a slow run (a sanitizer's) may want more real time.
        for (int i = 0; i < 1000 && server.Hits(c.path) < c.hits; ++i) {
            app->GetRuntime().RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(server.Hits(c.path), c.hits);
        Stop();  // the web client goes before the server
    }
    server.Stop();
}

TEST_F(LobbyFixture, MapSettingsWithoutALocationWithLevelsAreRefusedWithOneError) {
    struct Case {
        const char* what;
        // Each case damages the settings differently. The second empties just the first location
        // and leaves the other cards as they are, yet the whole list is expected to be refused.
        std::function<void(Meta::MetaGameSettings&)> spoil;
    };
    for (const Case& c :
         {Case{"no location", [](Meta::MetaGameSettings& s) { s.LocationCards.clear(); }},
          Case{"no levels first", [](Meta::MetaGameSettings& s) { s.LocationCards[0].LevelsCount = 0; }}}) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps the expected count at one.
        Engine::LogCapture log(Engine::LogLevel::Error);
        Start([&c](Inject::Container& project) { c.spoil(*project.Resolve<Meta::MetaGameSettings>()); });
        ASSERT_TRUE(Loaded("Lobby"));
        EXPECT_EQ(log.Count("Unable to use settings resource Config/MetaGame"), 1)
            << ::testing::PrintToString(log.Lines());
        // Refused settings don't stop the lobby: it loads and appears once, with an empty list of
        // locations.
        EXPECT_TRUE(Lobby().Resolve<Meta::MetaGame>()->Locations.empty());
        EXPECT_EQ(appearances, 1);
        Stop();
    }
}

}  // namespace
}  // namespace Tidewell
