/*
 * Plays the race event through a real lobby: tests click the race button and check the windows,
 * signals, scores and prize that follow. Enter puts the device, clock and manifest in place, waits
 * for the lobby and its button, and then starts recording window pushes and start requests. The
 * pointers it fills belong to one run of the application, so Restart drops the subscriptions,
 * stops that run and goes through Enter again. Time passes by running frames or by shifting the
 * clock's offset, which lets a two-day race end within a test. A derived fixture walks through the
 * same windows offscreen and saves pictures of them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "board/GameSignals.h"
#include "commerce/Rewards/RewardWindow.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Time/IRealTime.h"
#include "core/Views/ViewState.h"
#include "core/Widgets/Helpers.h"
#include "core/Widgets/Tooltips/DynamicTooltip.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Kinds/RaceEvent.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/Views/Common/OpenEditProfileWindowSignal.h"
#include "events/Views/Race/RaceButtonView.h"
#include "events/Views/Race/RaceEventWindow.h"
#include "events/Views/Race/RaceInfoWindow.h"
#include "events/Views/Race/RaceTableWindow.h"
#include "lobby/Windows/EditProfileWindow.h"
#include "platform/engine/Device.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/render/Image.h"
#include "platform/ui/Label.h"
#include "tests/events/EventsBackend.h"
#include "tests/events/EventsFixture.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;

// The button sits under a numbered slot once the column has placed it and under Buttons before
// that, so ButtonNode has to look in both places.
constexpr const char* Placed = "/UI/RightStackButtonsView/Slot0/RaceButtonView";
constexpr const char* Unplaced = "/UI/RightStackButtonsView/Buttons/RaceButtonView";
constexpr const char* EventWindowPath = "/UI/WindowsManager/RaceEventWindow";
constexpr const char* TableWindowPath = "/UI/WindowsManager/RaceTableWindow";
constexpr const char* InfoWindowPath = "/UI/WindowsManager/RaceInfoWindow";
// A two-day race up to level 6.
constexpr const char* RaceManifest = R"({"Events": [{"Id": 501, "Type": "race", "MinLevel": 1, "MaxLevel": 6,
    "StartTime": "2027-01-10T00:00:00Z", "FinishTime": "2027-01-12T00:00:00Z"}]})";
// Two days after January 10 is the FinishTime written in both manifests; the three have to change
// together, or the countdown and score checks go wrong.
constexpr int RaceEnd = Jan10 + 2 * Day;
// The same race as the backend's manifest call answers it.
constexpr const char* StandInManifest = R"({"status": 0, "time": 0, "data": [{"id": 501, "type": "race",
    "min_level": 1, "max_level": 6, "start_time": "2027-01-10T00:00:00Z", "finish_time": "2027-01-12T00:00:00Z"}]})";

// The real lobby of a returning player on level 4; the game's own events manager builds the race from the
// manifest kept from the last fetch, or from the one the loopback stand-in of the backend serves; the game
// clock is the server's, an hour into the race.
class RaceLobby : public LobbyFixture {
protected:
    void Enter(bool withRace = true, bool overTheStandIn = false) {
        // Both ways of starting take this callback, which needs the project container:
        // reachability and server time have to be set before the lobby is entered.
        auto before = [this](Inject::Container& project) {
            device = project.Resolve<Engine::Device>().get();
            device->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
            clock = project.Resolve<IRealTime>().get();
            // One in the morning on the first day lies after StartTime and before FinishTime, so
            // the race is current, with 172800 - 3600 = 169200 seconds left.
            clock->SetNetworkTime(Jan10 + 3600);
        };
        if (overTheStandIn) {
            StartOverTheStandIn(before);
        } else {
            // The cache has to be on disk before the application starts, since it plays the part
            // of the last fetch. An empty event list gives a lobby without a race.
            ASSERT_TRUE(Engine::Files::WriteAtomic(data.Path() / Events::NetworkManifestLoader::CacheFileName,
                                                   withRace ? RaceManifest : R"({"Events": []})"));
            Start(before);
        }
        ASSERT_TRUE(Loaded("Lobby"));
        manager = Project().Resolve<Events::IEventsManager>().get();
        manager->ActualizeEvents();
        // Waits at most 500 frames and does not fail when they run out, because a lobby without a
        // race never shows the button; such a test simply spends them all.
        for (int i = 0; i < 500 && !Shown(); ++i) Frame();
        // Recording starts last, so windows pushed while the lobby was being entered do not count
        // in the tests.
        Listen();
    }
    // Runs on each entry to the lobby, because the subscriptions belong to the signals of the
    // lobby container current at that moment. Clearing the old ones first keeps a push from being
    // recorded twice. The list of pushes starts afresh here, while starts keeps counting through
    // the whole test.
    void Listen() {
        _records.Clear();
        pushes.clear();
        _records.Add(Lobby().Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>& options) {
                // All pushes are listed in order, but only one that carries reward options
                // replaces rewardOptions, so a test can still call OnSubmit on the last reward
                // after other windows have come up.
                pushes.push_back(type);
                if (auto reward = std::dynamic_pointer_cast<Purchasing::RewardWindowOptions>(options))
                    rewardOptions = reward;
            },
            100));
        _records.Add(Lobby().Resolve<Events::TryStartRunnableEventSignal>()->Subscribe(
            [this](const std::type_info*) { ++starts; }, 100));
    }
    // The shipped game with its backend address pointed at the stand-in, which serves the race's manifest.
    void StartOverTheStandIn(const std::function<void(Inject::Container&)>& before) {
        const fs::path assets = data.Path().parent_path() / (data.Path().filename().string() + "-assets");
        if (!fs::exists(assets)) {
            fs::copy(TIDEWELL_ASSETS_DIR, assets, fs::copy_options::recursive);
            const fs::path online = assets / "Config" / "Online.json";
            std::ifstream in(online);
            std::string text((std::istreambuf_iterator<char>(in)), {});
            in.close();
            const std::string unset = R"("ServerURL": "")";
            const auto at = text.find(unset);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, unset.size(), R"("ServerURL": ")" + backend.Url() + "/\"");
            std::ofstream(online) << text;
        }
        // The answer has to be ready before the application exists, since the manifest is asked
        // for during the run that follows.
        backend.Reply(EventsBackend::Manifest, StandInManifest);
        appearances = 0;
        ApplicationOptions options;
        options.DataFolder = data.Path();
        options.AssetsFolder = assets;
        options.Timing = Engine::TimingMode::Virtual;
        options.Target = target;
        app = std::make_unique<Application>(options);
        // The project container is reached as the parent of the preloading one. The player's level
        // and tutorial marks are set here, ahead of the lobby, and the caller's callback comes
        // last, once the player is in place.
        app->Project().LoadScene(Application::PreloadingScene, [this, before](Inject::Container& preloading) {
            Inject::Container& project = *preloading.Parent();
            player = project.Resolve<Player>().get();
            player->Level = 4;
            if (lobbyTutorialsDone) MarkLobbyTutorialsDone();
            // Counts appearances with the lobby or the game loaded, leaving out the preloading
            // scene. WinLevel compares this count to tell a fresh showing of the lobby from the
            // one it left.
            _appear = project.Resolve<SceneAppearSignal>()->Subscribe([this] {
                if (Loaded("Lobby") || Loaded("Game")) ++appearances;
            });
            before(project);
        });
        Run(2.0);
    }
    // The connections go first, while the signals they hang on still exist; after Stop the
    // application behind them is gone. Pointers such as Race() or player taken before this call
    // must not be used after it.
    void Restart(bool overTheStandIn) {
        _appear.Disconnect();
        _records.Clear();
        Stop();
        Enter(true, overTheStandIn);
    }
    void TearDown() override {
        _appear.Disconnect();
        _records.Clear();
        rewardOptions.reset();
        // The last rank is static in the view and would outlive the application, so without this
        // reset the next test would start with the rank left by this one.
        Events::RaceButtonView::ResetLastUserRank();
        LobbyFixture::TearDown();
    }

    // Looks the race up anew on each call and gives null when there is none, so tests should call
    // it again after a finish or a restart instead of keeping the pointer.
    Events::RaceEvent* Race() { return manager->GetEvent<Events::RaceEvent>(); }
    // The real millisecond gives work outside the frame loop, such as the loopback backend's
    // answer, time to arrive while the tests poll.
    void Frame() {
        app->GetRuntime().RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    // A closed window may stay in the scene, inactive, until no window is up.
    bool Showing(const std::string& path) {
        Engine::Node* node = Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // Null when the button is in neither place. View and Part dereference the result unchecked, so
    // they need a lobby that has been entered.
    Engine::Node* ButtonNode() {
        Engine::Node* placed = Find(Placed);
        return placed != nullptr ? placed : Find(Unplaced);
    }
    Events::RaceButtonView& View() { return *ButtonNode()->GetComponent<Events::RaceButtonView>(); }
    // The null check has to stay first, because View dereferences the node.
    bool Shown() { return ButtonNode() != nullptr && View().Active() && ButtonNode()->ActiveInHierarchy(); }
    Engine::Node& Part(const std::string& name) { return *ButtonNode()->Find("Button/" + name); }
    std::string Text(const std::string& path) { return Find(path)->GetComponent<UI::Label>()->Text(); }
    // A click that finds no target fails here with its path. The extra frame lets the click take
    // effect before the caller looks at the result.
    void Click(const std::string& path) {
        ASSERT_TRUE(app->Events().Click(path)) << path;
        app->GetRuntime().RunFrames(1);
    }
    // Goes through the slot's path, so the button must already be placed in the column.
    void ClickButton() { Click(std::string(Placed) + "/Button"); }
    // Clicks the button and waits for the window the click opens.
    void OpenWindow(const char* path) {
        ClickButton();
        for (int i = 0; i < 200 && !Showing(path); ++i) Frame();
        ASSERT_TRUE(Showing(path)) << path;
        Run(0.5);
    }
    // An empty type key names no particular window, and the tests count on the one on top going
    // away. The half second lets it close before the next step.
    void CloseTop() {
        Lobby().Resolve<PopWindowSignal>()->Fire(WindowTypeKey{});
        Run(0.5);
    }
    // Adds the missing distance to the offset, so Now() reads the wanted time from wherever the
    // clock stands. With the clock at Jan10 + 3600 and a target of RaceEnd - 3545, the offset
    // grows by 172800 - 3545 - 3600 = 165655 seconds. The server time set in Enter stays as it is.
    void MoveClockTo(int time) { clock->SetOffset(clock->Offset() + (time - clock->Now())); }
    ViewState& State() { return *Lobby().Resolve<ViewState>(); }

    // Plays a level from the lobby, wins it in the game scene and comes back a frame after the lobby shows.
    void WinLevel(int id) {
        Lobby().Resolve<Game::SwitchToGameSignal>()->Fire(*OptionsFor(MakeLevel(id)));
        app->GetRuntime().RunFor(2.5);
        ASSERT_TRUE(Loaded("Game"));
        // Completes the level by signal without playing the board; what matters here is what the
        // win does to the race.
        ContainerOf(*app, "Game").Resolve<Game::CompleteLevelSignal>()->Fire();
        // The completion window pauses the game; the player's way back to the lobby lifts the pause.
        app->GetRuntime().RunFrames(2);
        Engine::Time::SetTimeScale(1);
        LobbySceneOptions options;
        options.Win = true;
        // Taken before the signal is fired, so that an appearance during the switch is counted as
        // new.
        const int shown = appearances;
        ContainerOf(*app, "Game").Resolve<Game::SwitchToLobbySignal>()->Fire(options);
        // Both scenes can be loaded for a while during the switch, so the loop waits until the
        // game is gone, the lobby is there and it has appeared once more. One further frame
        // follows before the new lobby is listened to.
        for (int i = 0; i < 2000 && !(Loaded("Lobby") && !Loaded("Game") && appearances > shown); ++i)
            app->GetRuntime().RunFrames(1);
        ASSERT_TRUE(Loaded("Lobby"));
        app->GetRuntime().RunFrames(1);
        Listen();
    }

    // These three are borrowed from the running application and filled by Enter; a restart
    // replaces them.
    Engine::Device* device = nullptr;
    IRealTime* clock = nullptr;
    Events::IEventsManager* manager = nullptr;
    std::vector<WindowTypeKey> pushes;
    std::shared_ptr<Purchasing::RewardWindowOptions> rewardOptions;
    int starts = 0;

    // Lives through restarts, so its address and the requests it has recorded stay available for
    // the whole test.
    EventsBackend backend;

private:
    Engine::ConnectionSet _records;
    Engine::Connection _appear;
};

TEST_F(RaceLobby, TheButtonShowsInTheRightColumnWithTheTimeLeftAndGoesWithTheRace) {
    Enter();
    ASSERT_NE(Race(), nullptr);
    ASSERT_TRUE(Shown());
    EXPECT_NE(Find(Placed), nullptr) << "packed into the column's first slot";
    EXPECT_TRUE(Part("Timer").ActiveSelf());
    EXPECT_FALSE(Part("Info").ActiveSelf());
    EXPECT_FALSE(Part("RankPlate").ActiveSelf()) << "a table of the player alone";
    // 3545 seconds are 59 minutes and 5 seconds. The run of just over a second makes the label
    // refresh, and since the second may turn over meanwhile, both 59:05 and 59:04 are accepted.
    MoveClockTo(RaceEnd - 3545);
    app->GetRuntime().RunFor(1.05);
    const std::string timer = Text(std::string(Placed) + "/Button/Timer");
    EXPECT_TRUE(timer == "59:05" || timer == "59:04") << timer;
    manager->FinishEvent(*Race());
    app->GetRuntime().RunFrames(2);
    EXPECT_FALSE(View().Active());
}

TEST_F(RaceLobby, WithoutARaceTheButtonStaysHidden) {
    Enter(false);
    EXPECT_EQ(Race(), nullptr);
    // The node is in the scene even without a race; it is the view on it that stays inactive.
    ASSERT_NE(ButtonNode(), nullptr);
    EXPECT_FALSE(View().Active());
}

TEST_F(RaceLobby, TheRankPlateShowsOnceOthersAreInTheTable) {
    Enter();
    ASSERT_NE(Race(), nullptr);
    // The rivals score 10, 11 and 12 while the player has no points yet, which puts the player
    // fourth.
    for (int i = 0; i < 3; ++i) Race()->LeaderBoard.Add("p" + std::to_string(i), 10 + i, "P", "");
    View().UpdateState(Race());
    ASSERT_TRUE(Part("RankPlate").ActiveSelf());
    EXPECT_EQ(Text(std::string(Placed) + "/Button/RankPlate/Rank"), "4");
}

// What a click opens, by the state of the race and the device.
TEST_F(RaceLobby, AClickOpensTheRaceWindowThenTheTableAndThePrizeOnceItWaits) {
    Enter();
    ASSERT_NE(Race(), nullptr);
    // Animate marks the lobby as busy until Release, and the button has to ignore clicks in
    // between.
    State().Animate();
    ClickButton();
    EXPECT_TRUE(pushes.empty()) << "nothing while a lobby animation runs";
    State().Release();

    OpenWindow(EventWindowPath);
    EXPECT_EQ(pushes, (std::vector<WindowTypeKey>{WindowType<Events::RaceEventWindow>()}));
    EXPECT_EQ(starts, 1) << "opening it joins the race";
    EXPECT_TRUE(Race()->Runned());
    CloseTop();

    device->ForceReachability(Engine::Reachability::NotReachable);
    // Cleared so that the next checks see only what the offline click does, not the race window
    // opened before.
    pushes.clear();
    ClickButton();
    EXPECT_TRUE(pushes.empty()) << "offline the table does not open";
    EXPECT_TRUE(Find(std::string(Placed) + "/Button/OfflineTooltip")->ActiveSelf()) << "the tooltip says why";

    device->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
    Run(2.5);
    // The race has been joined by now, so the same button leads to the table instead of the race
    // window.
    OpenWindow(TableWindowPath);
    EXPECT_EQ(pushes, (std::vector<WindowTypeKey>{WindowType<Events::RaceTableWindow>()}))
        << "no prize before the finish";
}

TEST_F(RaceLobby, TheRaceWindowCountsDownJoinsOnceAndLeadsToTheRules) {
    Enter();
    ASSERT_NE(Race(), nullptr);
    OpenWindow(EventWindowPath);
    const std::string timer = std::string(EventWindowPath) + "/Content/TimerPlate/Timer";
    EXPECT_FALSE(Text(timer).empty());
    // 125 seconds are 2:05; as the second may turn during the run, 2:04 passes too, each with or
    // without a leading zero.
    MoveClockTo(RaceEnd - 125);
    Run(1.05);
    EXPECT_TRUE(Text(timer) == "2:05" || Text(timer) == "2:04" || Text(timer) == "02:05" || Text(timer) == "02:04")
        << Text(timer);
    Click(std::string(EventWindowPath) + "/Header/InfoButton");
    Run(0.6);
    EXPECT_FALSE(Showing(EventWindowPath)) << "the rules take its place";
    EXPECT_TRUE(Showing(InfoWindowPath));
    CloseTop();
    // Pushed by signal because the race is joined already, and a click on the button would open
    // the table instead.
    Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<Events::RaceEventWindow>(), WindowOptions::Empty());
    Run(0.5);
    ASSERT_TRUE(Showing(EventWindowPath));
    EXPECT_EQ(starts, 1) << "reopening it starts nothing";
}

TEST_F(RaceLobby, TheTableShowsThePlayersRowWithTheBadgeAndPrizeOfRankOne) {
    Enter();
    ASSERT_NE(Race(), nullptr);
    // Marks the race as joined directly, so the button opens the table without a visit to the race
    // window.
    Race()->SetRunned(true);
    // The event and its leaderboard keep the score separately, so the test has to set both to 7.
    // Against the other row's 3 points that makes rank 1.
    Race()->UserScore = 7;
    Race()->LeaderBoard.SetScore(player->Id, 7);
    Race()->LeaderBoard.Add("other", 3, "", "");
    OpenWindow(TableWindowPath);
    auto& window = *Find(TableWindowPath)->GetComponent<Events::RaceTableWindow>();
    Events::RaceTableWindowUserView* self = window.UserViewOf(player->Id);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->UserRank(), 1);
    Engine::Node& row = self->GetNode();
    EXPECT_EQ(row.Name(), "SelfRow");
    EXPECT_FALSE(row.Find("RankIcon/Rank")->ActiveSelf()) << "the badge alone shows the place";
    EXPECT_EQ(row.Find("Points")->GetComponent<UI::Label>()->Text(), "7");
    EXPECT_TRUE(row.Find("Prize")->ActiveSelf());
    Events::RaceTableWindowUserView* other = window.UserViewOf("other");
    ASSERT_NE(other, nullptr);
    // The rival was added with an empty name, so the row has to fall back on the default name made
    // from the id.
    EXPECT_EQ(other->GetNode().Find("Name")->GetComponent<UI::Label>()->Text(), Helpers::MakeDefaultUserName("other"));
    // The tooltip of rank 1 lists its prize: currency, then each booster kind, then the lives.
    Click(std::string(TableWindowPath) + "/Content/Table/Scroll/SelfRow/Prize");
    Run(0.5);
    Engine::Node* container = row.Find("Tooltip/Container");
    ASSERT_NE(container, nullptr);
    ASSERT_TRUE(row.Find("Tooltip")->ActiveSelf());
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) lines.push_back(container->Child(i).Name());
    // The order and number of lines follow the prize configured for rank 1, so a change to that
    // prize has to be matched here.
    EXPECT_EQ(lines, (std::vector<std::string>{"HardCur", "Booster", "Booster", "Lives"}));
}

TEST_F(RaceLobby, TheTableOfThePlayerAloneOfflineShowsNoConnectionAndStillCountsDown) {
    Enter();
    ASSERT_NE(Race(), nullptr);
    Race()->SetRunned(true);
    // The button keeps the table shut offline; the table itself still copes when it opens offline.
    device->ForceReachability(Engine::Reachability::NotReachable);
    // Opens the table by signal, since a click on the button is refused while the device is
    // offline.
    Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<Events::RaceTableWindow>(), WindowOptions::Empty());
    Run(0.5);
    ASSERT_TRUE(Showing(TableWindowPath));
    EXPECT_TRUE(Find(std::string(TableWindowPath) + "/Content/NoInternet")->ActiveSelf());
    EXPECT_FALSE(Find(std::string(TableWindowPath) + "/Content/Table")->ActiveSelf());
    const std::string timer = std::string(TableWindowPath) + "/Content/Top/TimerView/Timer";
    EXPECT_FALSE(Text(timer).empty());
    // Five seconds past the finish; the open window has to notice this by itself on its next
    // refresh.
    MoveClockTo(RaceEnd + 5);
    Run(1.05);
    EXPECT_FALSE(Find(std::string(TableWindowPath) + "/Content/Top/TimerView")->ActiveSelf()) << "time is up";
    EXPECT_FALSE(Find(std::string(TableWindowPath) + "/Header/InfoButton")->ActiveSelf());
}

TEST_F(RaceLobby, TheTablesProfileButtonOpensTheProfileEditor) {
    Enter();
    ASSERT_NE(Race(), nullptr);
    Race()->SetRunned(true);
    OpenWindow(TableWindowPath);
    Click(std::string(TableWindowPath) + "/Bottom/ProfileButton");
    Run(0.6);
    EXPECT_FALSE(Showing(TableWindowPath));
    ASSERT_FALSE(pushes.empty());
    // The table's own push comes first in the list, so the editor is looked for at the end.
    EXPECT_EQ(pushes.back(), WindowType<Meta::EditProfileWindow>());
}

// The rules offer the player's next level when it lies within the levels the race covers.
TEST_F(RaceLobby, TheRulesOfferTheNextLevelOnlyWithinTheLevelsCovered) {
    Enter();
    ASSERT_NE(Race(), nullptr);
    // A prefetch request for a level stands as the sign that the rules offered it.
    std::vector<int> offered;
    Engine::Connection prefetch = Lobby().Resolve<Game::PrefetchLevelDataSignal>()->Subscribe(
        [&](const Game::PrefetchOptions& options) { offered.push_back(options.Id); }, 100);
    auto open = [&] {
        Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<Events::RaceInfoWindow>(), WindowOptions::Empty());
        for (int i = 0; i < 200 && !Showing(InfoWindowPath); ++i) Frame();
        Run(1.0);
        return Find(InfoWindowPath)->GetComponent<Events::RaceInfoWindow>();
    };
    Events::RaceInfoWindow* window = open();
    ASSERT_NE(window, nullptr);
    // Read from the window, not copied from the manifest's 6, because the window counts in whole
    // blocks of LocationLevels.
    const int covered = window->MaxLevel();
    ASSERT_GT(covered, 0);
    EXPECT_EQ(covered % Events::RaceInfoWindow::LocationLevels, 0);
    // The level changes while the window is already open, here and again below, so the checks
    // depend on the level being read at the click and not at the opening.
    player->Level = covered + 1;
    Click(InfoWindowPath);
    Run(0.6);
    EXPECT_TRUE(offered.empty()) << "beyond the levels covered";
    ASSERT_FALSE(Showing(InfoWindowPath));
    Run(0.5);
    ASSERT_NE(open(), nullptr);
    player->Level = covered;
    Click(InfoWindowPath);
    Run(0.1);
    EXPECT_EQ(offered, (std::vector<int>{covered}));
    // The subscriber writes into a local vector by reference, so it must be disconnected before
    // the test returns.
    prefetch.Disconnect();
}

// The whole race in the real lobby: join, wins that score, a restart, the finish and its prize taken once.
TEST_F(RaceLobby, JoinProgressFinishAndThePrizeTakenOnceSurvivingARestart) {
    Enter(true, true);
    EXPECT_EQ(backend.Bodies(EventsBackend::Manifest).size(), 1u) << "the manifest comes from the backend";
    ASSERT_NE(Race(), nullptr);
    OpenWindow(EventWindowPath);
    ASSERT_TRUE(Race()->Runned());
    CloseTop();

    WinLevel(4);
    // A won level inside the race is worth one point, so levels 4 and 5 bring the score to 2.
    EXPECT_EQ(Race()->UserScore, 1);
    ASSERT_TRUE(State().AnimatedNow()) << "the charging holds the lobby";
    EXPECT_EQ(Part("Coin").Find("Score")->GetComponent<UI::Label>()->Text(), "+1");
    Run(1.7);
    EXPECT_FALSE(State().AnimatedNow());
    WinLevel(5);
    EXPECT_EQ(Race()->UserScore, 2);
    Run(1.7);

    // The next run of the game picks the race up where it was.
    Restart(true);
    ASSERT_NE(Race(), nullptr);
    EXPECT_TRUE(Race()->Runned());
    // Score, joined state and leaderboard entry have to come back from what the first run kept, as
    // Restart sets none of them.
    EXPECT_EQ(Race()->UserScore, 2);
    EXPECT_EQ(Race()->LeaderBoard.GetScore(player->Id), 2);
    EXPECT_EQ(Race()->LastLevelScore, 0);
    EXPECT_TRUE(player->CompletedLevels.contains(5));
    player->Level = 6;  // the fixture starts every run on level 4

    WinLevel(6);
    // The restart put the clock back to an hour into the race, so 169200 seconds were left. Level
    // 6 is the race's last level, and winning it adds the seconds still left to the 2 points. The
    // minute of slack covers the time the run itself takes, so any score from 169142 to 169202
    // passes.
    const int left = RaceEnd - (Jan10 + 3600);
    EXPECT_GE(Race()->UserScore, 2 + left - 60) << "the seconds left at the finish";
    EXPECT_LE(Race()->UserScore, 2 + left);
    EXPECT_TRUE(Race()->RaceFinished());
    Run(1.7);

    OpenWindow(TableWindowPath);
    // WinLevel emptied the list on its return, so it holds exactly the table and the reward window
    // that came on top of it.
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[1], WindowType<Purchasing::RewardWindow>());
    ASSERT_TRUE(rewardOptions);
    EXPECT_EQ(rewardOptions->HardCurrency, 250) << "the shipped prize of rank 1";
    const int coins = player->HardCurrency();
    // Called directly instead of through the window's button, which allows a second submit: the
    // first adds 250 and ends the race, the second must add nothing.
    rewardOptions->OnSubmit();
    EXPECT_EQ(player->HardCurrency(), coins + 250);
    rewardOptions->OnSubmit();
    EXPECT_EQ(player->HardCurrency(), coins + 250) << "taken once";
    EXPECT_EQ(Race(), nullptr) << "the race is over";

    Restart(true);
    EXPECT_EQ(Race(), nullptr) << "and stays over after a restart";
    EXPECT_FALSE(View().Active());
}

// TIDEWELL_LOBBY_PNGS names the folder the pictures are kept in; without it, they go to the run's folder.
class RacePictures : public RaceLobby {
protected:
    // Set in the constructor because the target is handed over when the application is created,
    // which is too early for a test body to change it.
    RacePictures() { target = Render::RenderTarget::Offscreen; }
    // An empty variable counts as unset. Two frames are drawn first so that the picture shows the
    // latest changes, and a failed save is reported without ending the test.
    fs::path Save(const std::string& name) {
        const char* kept = std::getenv("TIDEWELL_LOBBY_PNGS");
        const fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        const fs::path png = folder / name;
        app->GetRuntime().RunFrames(2);
        EXPECT_TRUE(app->SaveScreenshot(png));
        return png;
    }
};

TEST_F(RacePictures, TheButtonAndEachWindow) {
    Enter();
    ASSERT_NE(Race(), nullptr);
    const fs::path lobby = Save("lobby-race-button.png");
    auto saved = Render::Image::Load(lobby);
    ASSERT_TRUE(saved);
    auto point = app->Events().ScreenPointOf(std::string(Placed) + "/Button");
    ASSERT_TRUE(point);
    // Samples a point 20 pixels off the button's click point. A pixel with three equal channels is
    // a plain grey, so (128, 128, 128) fails and (200, 150, 90) passes as coloured art.
    const Render::Color32 c = saved.Value().PixelAt(static_cast<int>(point->x), static_cast<int>(point->y) - 20);
    EXPECT_FALSE(c.r == c.g && c.g == c.b) << "the button's art is drawn";

    OpenWindow(EventWindowPath);
    Save("race-event-window.png");
    Click(std::string(EventWindowPath) + "/Header/InfoButton");
    Run(2.0);
    Save("race-info-window.png");
    CloseTop();

    Race()->UserScore = 12;
    Race()->LeaderBoard.SetScore(player->Id, 12);
    const char* names[] = {"Mara", "Tobin", "", "Quill", "Bea", "Ode"};
    // The rivals get 20, 17, 14, 11, 8 and 5 points, so the player's 12 lands in fourth place, in
    // the middle of the table. The one with 14 has no name, which brings the fallback name into
    // the picture.
    for (int i = 0; i < 6; ++i) Race()->LeaderBoard.Add("rival" + std::to_string(i), 20 - 3 * i, names[i], "");
    OpenWindow(TableWindowPath);
    Save("race-table-window.png");
    Click(std::string(TableWindowPath) + "/Content/Table/Scroll/Rows/Row/Prize");
    Run(0.5);
    Save("race-table-window-prize.png");
    CloseTop();

    device->ForceReachability(Engine::Reachability::NotReachable);
    // Leaves the player alone in the table, the case in which it shows the no-connection notice
    // when offline.
    Race()->LeaderBoard.Clear();
    Race()->LeaderBoard.Add(player->Id, 12, player->Name(), "");
    Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<Events::RaceTableWindow>(), WindowOptions::Empty());
    Run(1.0);
    Save("race-table-window-offline.png");
}

}  // namespace
}  // namespace Tidewell::Testing
