/*
 * Drives the score tournament's button, windows and reward flow in a running lobby, from the
 * invitation to the prize. A test calls Enter, which seeds a cached event, scripts the backend's
 * replies, starts the app and fills the shared pointers, so Enter has to come before the other
 * helpers. It then moves the game clock into a stage, edits the tournament or its table directly,
 * and clicks nodes or fires signals. Results are read from the node tree and from the pushes,
 * syncs, starts and rewardOptions that Listen records. The last fixture reuses all this to save
 * screenshots.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "board/GameSignals.h"
#include "commerce/Rewards/RewardWindow.h"
#include "core/Time/IRealTime.h"
#include "core/Views/ViewState.h"
#include "core/Widgets/GradualCounterLabel.h"
#include "core/Widgets/Helpers.h"
#include "core/Widgets/TimeSpanExt.h"
#include "core/Widgets/Tooltips/DynamicTooltip.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Kinds/ScoreTournamentEvent.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/Views/ScoreTournament/ScoreTournamentButtonView.h"
#include "events/Views/ScoreTournament/ScoreTournamentEventWindow.h"
#include "events/Views/ScoreTournament/ScoreTournamentInfoWindow.h"
#include "events/Views/ScoreTournament/ScoreTournamentScoringWindow.h"
#include "events/Views/ScoreTournament/ScoreTournamentTableWindow.h"
#include "events/Views/ScoreTournament/ScoreTournamentTableWindowUserView.h"
#include "lobby/Windows/EditProfileWindow.h"
#include "online/Server.h"
#include "platform/engine/Device.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/events/EventsBackend.h"
#include "tests/events/EventsFixture.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using Events::ScoreTournamentEvent;

constexpr int EventId = 501;
// The button's path once the right-hand stack has given it a slot, and below it the path before
// that. ButtonNode tries both, while Click uses only this one, so a click needs a placed button.
constexpr const char* Placed = "/UI/RightStackButtonsView/Slot0/ScoreTournamentButtonView";
constexpr const char* Unplaced = "/UI/RightStackButtonsView/Buttons/ScoreTournamentButtonView";
constexpr const char* Windows = "/UI/WindowsManager/";
// The cached copy holds the same four dates as the manifest below, under different key names.
// Counted from Jan10, play runs to 2 * Day, processing to 3 * Day and results to 5 * Day, which is
// why the tests move the clock to just past 2 * Day or 3 * Day.
constexpr const char* ScoreCache = R"({"Events": [{"Id": 501, "Type": "score_tournament",
    "StartTime": "2027-01-10T00:00:00Z", "ProcessingTime": "2027-01-12T00:00:00Z",
    "RewardingTime": "2027-01-13T00:00:00Z", "FinishTime": "2027-01-15T00:00:00Z"}]})";
// The reply's time, 1799542800, is 01:00 UTC on 10 January 2027, the same moment Enter gives the
// clock as Jan10 + 3600. Change one and the other has to follow, or the server and the game
// disagree about the hour.
constexpr const char* ScoreManifest = R"({"status": 0, "time": 1799542800, "data": [
  {"id": 501, "type": "score_tournament", "start_time": "2027-01-10T00:00:00Z",
   "processing_time": "2027-01-12T00:00:00Z", "rewarding_time": "2027-01-13T00:00:00Z",
   "finish_time": "2027-01-15T00:00:00Z"}]})";

// The real lobby of a returning player whose backend client talks to the loopback stand-in; the game's own
// events manager builds one score tournament from its manifest; the game clock is the server's, an hour into
// the playing stage.
class ScoreTournamentLobby : public LobbyFixture {
protected:
    // Brings the app up to a visible tournament button. An ASSERT that fails in here returns from
    // Enter but not from the test that called it; tournament then stays null, so each test asserts
    // that it is set before using it.
    void Enter(int level = 0) {
        // The cache file and the manifest reply are both in place before Start, so they are there
        // for whatever the app loads on its way up.
        ASSERT_TRUE(Engine::Files::WriteAtomic(data.Path() / Events::NetworkManifestLoader::CacheFileName, ScoreCache));
        backend.Reply(EventsBackend::Manifest, ScoreManifest);
        // This setup works on the project container during Start, before the wait for the lobby
        // scene, so the lobby is built with this player, network state and clock.
        Start([this, level](Inject::Container& project) {
            Player& p = *project.Resolve<Player>();
            p.SelfName = "Me";
            // A level above zero also wipes the running offers, so that none of them shows up
            // beside the button. With the default of 0 the player keeps the level and offers of
            // the fixture.
            if (level > 0) {
                p.Level = level;
                p.ShowingOffers.clear();
                p.Offer = 0;
                p.OfferEndTime = 0;
            }
            project.Resolve<MobileServices::Server>()->Configure(backend.Url(), std::string(256, '0'));
            device = project.Resolve<Engine::Device>().get();
            // Reachability is forced, so the result doesn't depend on the network of the machine
            // that runs the test.
            device->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
            clock = project.Resolve<IRealTime>().get();
            clock->SetNetworkTime(Jan10 + 3600);
        });
        ASSERT_TRUE(Loaded("Lobby"));
        manager = Project().Resolve<Events::IEventsManager>().get();
        manager->ActualizeEvents();
        // The manifest arrives over a real socket, so the wait goes frame by frame with a pause in
        // each, and gives up after 500 frames. A button that never shows is left for the test's
        // own asserts to report.
        for (int i = 0; i < 500 && !Shown(); ++i) Frame();
        tournament = manager->GetEvent<ScoreTournamentEvent>();
        Listen();
    }
    // Subscribes the recorders to the signals of the current lobby. Those signals come from the
    // lobby scene's container, so after the lobby has been left and loaded again this has to be
    // called once more. The old connections are dropped first; the counters and the list of pushes
    // keep their values.
    void Listen() {
        _records.Clear();
        _records.Add(Lobby().Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>& options) {
                pushes.push_back(type);
                // Only reward windows carry options of this type, so rewardOptions stays null
                // until one is pushed, and tests use that null as proof that no reward window was
                // asked for.
                if (auto reward = std::dynamic_pointer_cast<Purchasing::RewardWindowOptions>(options))
                    rewardOptions = reward;
            },
            100));
        _records.Add(Lobby().Resolve<Events::SyncRankedEventsSignal>()->Subscribe([this] { ++syncs; }, 100));
        _records.Add(Lobby().Resolve<Events::TryStartRunnableEventSignal>()->Subscribe(
            [this](const std::type_info*) { ++starts; }, 100));
    }
    void TearDown() override {
        // The recorders capture this fixture, so they are disconnected before the base class takes
        // the lobby down.
        _records.Clear();
        // The last shown rank is held by the class and not by one button, so it would outlive the
        // test. Without the reset, the next test's plate would count up from this test's rank
        // instead of being set at once.
        Events::ScoreTournamentButtonView::ResetLastUserRank();
        LobbyFixture::TearDown();
    }

    // One frame plus a millisecond of real time. Loops that wait for the backend use this, since
    // bare frames could run out before the reply has had time to arrive.
    void Frame() {
        app->GetRuntime().RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    Engine::Node* ButtonNode() {
        Engine::Node* placed = Find(Placed);
        // Null when the button is at neither path. View and Part dereference the result unchecked,
        // so they may be called only once the button exists; Shown makes that check itself.
        return placed != nullptr ? placed : Find(Unplaced);
    }
    Events::ScoreTournamentButtonView& View() {
        return *ButtonNode()->GetComponent<Events::ScoreTournamentButtonView>();
    }
    bool Shown() { return ButtonNode() != nullptr && View().Active() && ButtonNode()->ActiveInHierarchy(); }
    Engine::Node& Part(const std::string& name) { return *ButtonNode()->Find("Button/" + name); }
    void Click() {
        ASSERT_TRUE(app->Events().Click(std::string(Placed) + "/Button"));
        app->GetRuntime().RunFrames(1);
    }
    void ClickAt(const std::string& path) {
        ASSERT_TRUE(app->Events().Click(path)) << path;
        app->GetRuntime().RunFrames(1);
    }
    // Gives null both for a window that isn't in the tree and for one that is there but inactive,
    // so a null result means the window is not open.
    template <class W>
    W* Window(const std::string& name) {
        // A closed window may stay in the tree, inactive, until the stack lets it go.
        Engine::Node* node = Find(std::string(Windows) + name);
        return node != nullptr && node->ActiveInHierarchy() ? node->GetComponent<W>() : nullptr;
    }
    Events::ScoreTournamentTableWindow* Table() {
        return Window<Events::ScoreTournamentTableWindow>("ScoreTournamentTableWindow");
    }
    std::string Text(const std::string& path) {
        Engine::Node* node = Find(path);
        return node != nullptr ? node->GetComponent<UI::Label>()->Text() : "<none>";
    }
    template <class W>
    void Push() {
        Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<W>(), WindowOptions::Empty());
        Run(0.6);
    }
    // Fires more pops than the tests stack windows between two calls, so the count need not be
    // exact. The run after each pop gives a window time to close before the next one is asked for.
    void PopAll() {
        for (int i = 0; i < 8; ++i) {
            Lobby().Resolve<PopWindowSignal>()->Fire(WindowTypeKey{});
            Run(0.4);
        }
    }
    // Shifts only the developer offset, by the gap between the wanted time and the present one:
    // with the clock at 3600 and a target of 5400, the offset grows by 1800. The network time
    // stays as it was, and the full tournament test relies on that to work out the server's time.
    void MoveClockTo(int time) { clock->SetOffset(clock->Offset() + (time - clock->Now())); }
    // Announces a change to each ranked event in play. Tests that edit the leaderboard by hand
    // call this to have the open views redraw.
    void Update() {
        for (const auto& gameEvent : manager->GetAllActualEvents())
            if (auto ranked = std::dynamic_pointer_cast<Events::BaseRankedEvent>(gameEvent))
                Lobby().Resolve<Events::RankedEventUpdateSignal>()->Fire(ranked);
    }
    // A table of `others` rivals around the player, some of them tied.
    void FillTable(int others, int myScore) {
        tournament->UserScore = myScore;
        tournament->LeaderBoard.Add(player->Id, myScore, "Me", "");
        // Rivals score in pairs, 40 points apart: 0 and 1 have 1000, 2 and 3 have 960, 4 and 5
        // have 920. Rival 3 has an empty name, to exercise the default one.
        for (int i = 0; i < others; ++i)
            tournament->LeaderBoard.Add("rival_" + std::to_string(i), 1000 - (i / 2) * 40,
                                        i == 3 ? "" : "Rival " + std::to_string(i), "");
    }
    // Returns the visible rows from top to bottom, or an empty list when the table isn't there.
    // The player's own row does not sit among the others: the list holds a SelfPlace node where it
    // belongs, and the table's self view is put in for it here.
    std::vector<Events::ScoreTournamentTableWindowUserView*> RowsInOrder() {
        std::vector<Events::ScoreTournamentTableWindowUserView*> rows;
        Engine::Node* content = Find(std::string(Windows) + "ScoreTournamentTableWindow/Content/List/Content");
        if (content == nullptr) return rows;
        for (Engine::Node* child : content->Children()) {
            // Inactive children are skipped, so the result counts only rows that are on display.
            if (!child->ActiveSelf()) continue;
            if (child->Name() == "SelfPlace") rows.push_back(&Table()->SelfUserView());
            else if (auto* row = child->GetComponent<Events::ScoreTournamentTableWindowUserView>()) rows.push_back(row);
        }
        return rows;
    }
    static std::string Label(Events::ScoreTournamentTableWindowUserView& row, const std::string& part) {
        return row.GetNode().Find(part)->GetComponent<UI::Label>()->Text();
    }

    EventsBackend backend;
    Engine::Device* device = nullptr;
    IRealTime* clock = nullptr;
    Events::IEventsManager* manager = nullptr;
    ScoreTournamentEvent* tournament = nullptr;
    std::vector<WindowTypeKey> pushes;
    std::shared_ptr<Purchasing::RewardWindowOptions> rewardOptions;
    int syncs = 0;
    int starts = 0;

private:
    Engine::ConnectionSet _records;
};

TEST_F(ScoreTournamentLobby, TheButtonShowsTheTimeOfThePlayThenTheNameOfEachLaterStage) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Part("Timer").ActiveSelf());
    EXPECT_FALSE(Part("Info").ActiveSelf());
    EXPECT_FALSE(Part("RankPlate").ActiveSelf()) << "a table of the player alone";
    // An hour and a half into a stage of 48 hours leaves 46 hours 30 minutes. The expected text is
    // that of 46 hours, so the label is taken to drop the minutes at this length, and the half
    // hour keeps the check well away from the turn of an hour.
    MoveClockTo(Jan10 + 3600 + 1800);
    Run(1.05);
    EXPECT_EQ(Part("Timer").GetComponent<UI::Label>()->Text(),
              TimeSpanExt::FormatTime(std::chrono::seconds(46 * 3600)));

    tournament->UserScore = tournament->Settings.QualificationScore;  // a qualified player stays in
    MoveClockTo(Jan10 + 2 * Day + 10);
    Run(1.05);
    EXPECT_FALSE(Part("Timer").ActiveSelf());
    ASSERT_TRUE(Part("Info").ActiveSelf());
    EXPECT_EQ(Part("Info").GetComponent<UI::Label>()->Text(), "Processing");
    MoveClockTo(Jan10 + 3 * Day + 10);
    Run(1.05);
    EXPECT_EQ(Part("Info").GetComponent<UI::Label>()->Text(), "Results");
}

TEST_F(ScoreTournamentLobby, TheRankPlateCountsFromTheRankShownBefore) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    auto& rank = *Part("RankPlate/Rank").GetComponent<GradualCounterLabel>();
    // Six rivals score between 920 and 1000, so a player with 10 points is seventh.
    FillTable(6, 10);
    Update();
    ASSERT_TRUE(Part("RankPlate").ActiveSelf());
    EXPECT_EQ(rank.Value(), 7) << "set at once the first time in the run";
    // 990 points beat the four rivals at 960 and 920 but not the two at 1000, which gives rank 3.
    tournament->LeaderBoard.SetScore(player->Id, 990);
    Update();
    EXPECT_EQ(rank.Value(), 7) << "counts from the rank shown before";
    // The count takes time: the value is still the old one right after the update and has reached
    // the new one 0.6 seconds later.
    Run(0.6);
    EXPECT_EQ(rank.Value(), 3);
}

TEST_F(ScoreTournamentLobby, AClickOpensTheWindowOfTheStage) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    Lobby().Resolve<ViewState>()->Animate();
    Click();
    EXPECT_TRUE(pushes.empty()) << "held by a lobby animation";
    Lobby().Resolve<ViewState>()->Release();

    Click();
    // Exactly one push shows that the held click was dropped and not queued until the release.
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes.back(), WindowType<Events::ScoreTournamentEventWindow>());
    EXPECT_EQ(syncs, 0);
    PopAll();

    tournament->UserScore = tournament->Settings.QualificationScore;
    // With the qualification reward already taken, the click has only the table to open. The next
    // test covers the same click with that reward still due.
    tournament->QualificationRewardRecieved = true;
    Click();
    EXPECT_EQ(pushes.back(), WindowType<Events::ScoreTournamentTableWindow>());
    EXPECT_EQ(syncs, 1) << "a qualified player's table asks for a sync first";
    PopAll();

    MoveClockTo(Jan10 + 2 * Day + 10);
    Click();
    EXPECT_EQ(pushes.back(), WindowType<Events::ScoreTournamentScoringWindow>());
    // The count stays at the one sync of the table click, so opening the scoring window asks for
    // none.
    EXPECT_EQ(syncs, 1);
    PopAll();

    MoveClockTo(Jan10 + 3 * Day + 10);
    Run(0.1);
    device->ForceReachability(Engine::Reachability::NotReachable);
    // Both counts are noted before the click, because pushes and syncs add up over the whole test.
    const std::size_t pushed = pushes.size();
    const int synced = syncs;
    Click();
    EXPECT_EQ(pushes.size(), pushed) << "results not synced and no network: nothing opens";
    EXPECT_EQ(syncs, synced) << "and no sync is asked for";
    EXPECT_TRUE(Part("OfflineTooltip").ActiveSelf()) << "the offline tooltip opens";
    Run(2.7);
    EXPECT_FALSE(Part("OfflineTooltip").ActiveSelf()) << "and closes by itself";
}

TEST_F(ScoreTournamentLobby, AQualificationRewardOpensTheTableButNoRewardWindow) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    tournament->UserScore = tournament->Settings.QualificationScore;
    Click();
    EXPECT_EQ(pushes.back(), WindowType<Events::ScoreTournamentTableWindow>());
    EXPECT_EQ(rewardOptions, nullptr);
}

TEST_F(ScoreTournamentLobby, TheEventWindowCountsDownAndStartsTheTournamentOnce) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    // Opening the window is expected to start the tournament, so the test first makes sure it
    // hasn't started yet.
    ASSERT_FALSE(tournament->Runned());
    MoveClockTo(Jan10 + 3600 + 1800);
    Push<Events::ScoreTournamentEventWindow>();
    ASSERT_NE(Window<Events::ScoreTournamentEventWindow>("ScoreTournamentEventWindow"), nullptr);
    EXPECT_EQ(Text(std::string(Windows) + "ScoreTournamentEventWindow/Content/Timer/Time"),
              TimeSpanExt::FormatTime(std::chrono::seconds(46 * 3600)));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(tournament->Runned());
    // 65 seconds before processing begins, which the timer writes as one minute and five seconds.
    MoveClockTo(Jan10 + 2 * Day - 65);
    Run(1.05);
    EXPECT_EQ(Text(std::string(Windows) + "ScoreTournamentEventWindow/Content/Timer/Time"), "01:05");
    ClickAt(std::string(Windows) + "ScoreTournamentEventWindow/Bottom/SubmitButton");
    Run(0.6);
    EXPECT_EQ(Window<Events::ScoreTournamentEventWindow>("ScoreTournamentEventWindow"), nullptr);
    Push<Events::ScoreTournamentEventWindow>();
    EXPECT_EQ(starts, 1) << "a started tournament is not started again";
}

TEST_F(ScoreTournamentLobby, TheScoringWindowClosesItselfWhenTheResultsAreDue) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    tournament->UserScore = tournament->Settings.QualificationScore;
    // Three seconds before the results are due. The clock may move on by a second while the window
    // opens, so two texts are accepted below.
    MoveClockTo(Jan10 + 3 * Day - 3);
    Push<Events::ScoreTournamentScoringWindow>();
    const std::string time = std::string(Windows) + "ScoreTournamentScoringWindow/Content/Timer/Time";
    // Looks the window up afresh at each call, since a pointer kept from before could refer to a
    // window that has closed.
    auto open = [this] { return Window<Events::ScoreTournamentScoringWindow>("ScoreTournamentScoringWindow"); };
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(Text(time) == "00:03" || Text(time) == "00:02") << Text(time);
    Run(1.0);
    EXPECT_NE(open(), nullptr) << "still open while time is left";
    MoveClockTo(Jan10 + 3 * Day + 1);
    Run(1.5);
    EXPECT_EQ(open(), nullptr) << "closed at the first tick without time left";
}

TEST_F(ScoreTournamentLobby, TheTableListsEveryPlayerByRankAndKeepsTheRowsAcrossARedraw) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    tournament->SetRunned(true);
    FillTable(30, 700);
    // Set before the window is pushed, so that the table opens in the middle of a sync and has to
    // show its spinner from the start.
    tournament->SyncInProgress = true;
    Push<Events::ScoreTournamentTableWindow>();
    auto* table = Table();
    ASSERT_NE(table, nullptr);
    const std::string root = std::string(Windows) + "ScoreTournamentTableWindow";
    EXPECT_TRUE(Find(root + "/Content/Spinner")->ActiveSelf()) << "opened during a sync";
    EXPECT_TRUE(Find(root + "/Content/TimerView")->ActiveSelf());

    std::vector<Events::ScoreTournamentTableWindowUserView*> rows = RowsInOrder();
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(table->RowCount(), 31u);
    // Rivals 0 and 1 share 1000 points and rank 1; the next rank is 3.
    EXPECT_EQ(Label(*rows[0], "RankIcon/Rank"), "1");
    EXPECT_EQ(Label(*rows[1], "RankIcon/Rank"), "1");
    EXPECT_EQ(Label(*rows[2], "RankIcon/Rank"), "3");
    EXPECT_EQ(rows[0]->GetNode().Find("RankIcon")->GetComponent<UI::Image>()->Sprite(),
              rows[1]->GetNode().Find("RankIcon")->GetComponent<UI::Image>()->Sprite())
        << "a shared rank shows the same badge";
    EXPECT_EQ(Label(*rows[3], "Name"), Helpers::MakeDefaultUserName("rival_3")) << "an empty name";
    // 700 points: below the 16 rivals at 1000..720, above the rest.
    Events::ScoreTournamentTableWindowUserView& self = table->SelfUserView();
    ASSERT_EQ(rows[16], &self);
    EXPECT_EQ(Label(self, "Name"), "Me");
    EXPECT_EQ(Label(self, "RankIcon/Rank"), "17");
    EXPECT_EQ(Label(self, "Points"), "700");
    // Paid ranks show a prize; from the consolation place on none.
    EXPECT_TRUE(rows[0]->GetNode().Find("Prize")->ActiveSelf());
    EXPECT_FALSE(rows[16]->GetNode().Find("Prize")->ActiveSelf());

    // A sync ends: the spinner goes, the rows are the same objects in their new order.
    std::vector<Events::ScoreTournamentTableWindowUserView*> before = rows;
    tournament->SyncInProgress = false;
    // 2000 points lift the player from row 16 to the top, so each rival who was above moves down
    // by one.
    tournament->LeaderBoard.SetScore(player->Id, 2000);
    Update();
    Run(0.1);
    EXPECT_FALSE(Find(root + "/Content/Spinner")->ActiveSelf());
    rows = RowsInOrder();
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[0], &self);
    EXPECT_EQ(Label(self, "RankIcon/Rank"), "1");
    // Compares addresses, not texts: the row that was first must now be second, as the same
    // object.
    EXPECT_EQ(rows[1], before[0]);
    EXPECT_EQ(table->RowCount(), 31u) << "no new row";
}

TEST_F(ScoreTournamentLobby, ThePlayersRowStaysInsideTheViewportWhileTheListScrolls) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    FillTable(40, 10);  // the player last
    Push<Events::ScoreTournamentTableWindow>();
    ASSERT_NE(Table(), nullptr);
    const std::string list = std::string(Windows) + "ScoreTournamentTableWindow/Content/List";
    auto& scroll = *Find(list)->GetComponent<UI::ScrollRect>();
    auto& view = *Find(list)->GetComponent<UI::RectTransform>();
    auto& self = *Table()->SelfUserView().GetNode().GetComponent<UI::RectTransform>();
    auto& place = *Find(list + "/Content/SelfPlace")->GetComponent<UI::RectTransform>();
    // The row's position is compared with plus and minus half the viewport's height, so zero is
    // the middle. With a viewport of 600, a row of 80 and the margin of 6, the row's centre has to
    // stay between -254 and 254.
    const float half = view.Rect().height / 2;
    const float offset = 6;
    // 1 is the top of the list and 0 the bottom. The player is last of 41, so the place in the
    // list is out of view at the first position and in view at the second.
    for (float position : {1.0f, 0.0f}) {
        SCOPED_TRACE(position);
        scroll.SetVerticalNormalizedPosition(position);
        Run(0.1);
        // Called by hand, so the row's place is brought up to date whether or not setting the
        // position has raised a scroll event.
        Table()->OnScrollValueChanged();
        const float y = self.AnchoredPosition().y;
        EXPECT_LE(y + self.Rect().height / 2, half - offset + 0.5f);
        EXPECT_GE(y - self.Rect().height / 2, -half + offset - 0.5f);
        // The floating row has to be as large as the place kept for it in the list, or it would
        // not cover the gap.
        EXPECT_EQ(self.SizeDelta(), place.Size());
    }
    // At the top the player's place is far below: the row is pinned at the bottom edge.
    scroll.SetVerticalNormalizedPosition(1.0f);
    Run(0.1);
    Table()->OnScrollValueChanged();
    EXPECT_NEAR(self.AnchoredPosition().y, -half + offset + self.Rect().height / 2, 0.5f);
}

TEST_F(ScoreTournamentLobby, APrizeTooltipListsTheRanksRewardsAfresh) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    FillTable(4, 10);
    Push<Events::ScoreTournamentTableWindow>();
    ASSERT_NE(Table(), nullptr);
    auto rows = RowsInOrder();
    ASSERT_GE(rows.size(), 2u);
    Engine::Node& prizes = *rows[0]->GetNode().Find("Prize/Tooltip/Prizes");
    // Rank 1 of the shipped settings: 300 coins, three boosters of three kinds, an hour of lives.
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        Table()->RenderTooltipPrizes(prizes, 1);
        Run(0.05);
        int active = 0;
        for (Engine::Node* child : prizes.Children())
            if (child->ActiveSelf()) ++active;
        // One entry for coins, three for boosters and one for lives. The second pass would count
        // ten if the fill only added to what was there; comparing the child count as well rules
        // out old entries that are merely hidden.
        EXPECT_EQ(active, 5) << "coins, three booster kinds, lives; the last fill cleared first";
        EXPECT_EQ(prizes.ChildCount(), 5u);
    }
    Table()->RenderTooltipPrizes(prizes, 40);
    Run(0.05);
    EXPECT_EQ(prizes.ChildCount(), 0u) << "an unpaid rank lists nothing";
}

TEST_F(ScoreTournamentLobby, TheTableOpensTheRulesOrTheProfileEditorAndClosesItself) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    FillTable(3, 10);
    Push<Events::ScoreTournamentTableWindow>();
    ClickAt(std::string(Windows) + "ScoreTournamentTableWindow/Header/InfoButton");
    // Long enough for the table to close and the next window to open, as both are checked below.
    Run(1.0);
    EXPECT_EQ(pushes.back(), WindowType<Events::ScoreTournamentInfoWindow>());
    EXPECT_EQ(Table(), nullptr);
    EXPECT_NE(Window<Events::ScoreTournamentInfoWindow>("ScoreTournamentInfoWindow"), nullptr);
    PopAll();

    Push<Events::ScoreTournamentTableWindow>();
    ClickAt(std::string(Windows) + "ScoreTournamentTableWindow/Bottom/ProfileButton");
    Run(1.0);
    EXPECT_EQ(pushes.back(), WindowType<Meta::EditProfileWindow>());
    EXPECT_EQ(Table(), nullptr);
    PopAll();

    // Past the playing stage the table shows no time and no rules.
    tournament->UserScore = tournament->Settings.QualificationScore;
    MoveClockTo(Jan10 + 2 * Day + 10);
    Push<Events::ScoreTournamentTableWindow>();
    const std::string root = std::string(Windows) + "ScoreTournamentTableWindow";
    EXPECT_FALSE(Find(root + "/Content/TimerView")->ActiveSelf());
    EXPECT_FALSE(Find(root + "/Header/InfoButton")->ActiveSelf());
}

// The whole tournament in the real lobby over the stand-in: the invitation starts it, a won level scores
// past the qualification, the button flies the points in, the results' sync fills the table and the rank's
// reward is taken once.
TEST_F(ScoreTournamentLobby, FromTheInvitationToTheRankRewardTakenOnce) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    Click();
    Run(0.6);
    ASSERT_TRUE(tournament->Runned()) << "joined through the invitation";
    PopAll();

    Lobby().Resolve<Game::SwitchToGameSignal>()->Fire(*OptionsFor(MakeLevel(5)));
    Run(2.5);
    ASSERT_TRUE(Loaded("Game"));
    // The points are first gathered while the level is played, and completing the level adds them
    // to the player's total, which is checked as 620 back in the lobby.
    ASSERT_TRUE(tournament->TryToIncreaseScore(620));
    Game::Game& game = *ContainerOf(*app, "Game").Resolve<Game::Game>();
    ASSERT_TRUE(tournament->ProcessLevelComplete(game, *player));
    LobbySceneOptions options;
    options.Win = true;
    // The number of lobby appearances so far. The wait below needs a higher one, with the game
    // scene gone too, so it can't end while the two scenes are still changing over.
    const int shown = appearances;
    ContainerOf(*app, "Game").Resolve<Game::SwitchToLobbySignal>()->Fire(options);
    for (int i = 0; i < 2000 && !(Loaded("Lobby") && !Loaded("Game") && appearances > shown); ++i)
        app->GetRuntime().RunFrames(1);
    ASSERT_TRUE(Loaded("Lobby"));
    // The lobby was built anew, so its signals are new as well and the earlier recorders would
    // hear nothing from them.
    Listen();
    EXPECT_EQ(tournament->UserScore, 620);
    EXPECT_TRUE(Lobby().Resolve<ViewState>()->AnimatedNow()) << "the points fly into the button";
    Run(1.8);
    EXPECT_FALSE(Lobby().Resolve<ViewState>()->AnimatedNow());
    // Marking the qualification reward as taken leaves the rank reward as the only one due, so the
    // window recorded later can only be that one. The group matches the one in the replies below.
    tournament->QualificationRewardRecieved = true;
    tournament->Group = 2;

    // The results: the stand-in puts the player second of three.
    MoveClockTo(Jan10 + 3 * Day + 60);
    // The server's time: the game clock without the developer offset the test moved it by.
    const std::string now = std::to_string(clock->Now() - clock->Offset());
    backend.Reply(EventsBackend::Publish, R"({"status": 0, "time": )" + now + R"(, "data": {"api_uid": ")" +
                                              player->Id + R"(", "event_id": 501, "group": 2,
                      "group_num": 4, "result": 620, "name": "Me", "avatar": ""}})");
    backend.Reply(EventsBackend::Table,
                  R"({"status": 0, "time": )" + now + R"(, "data": [
      {"api_uid": ")" +
                      player->Id +
                      R"(", "event_id": 501, "group": 2, "group_num": 4, "result": 620, "name": "Me", "avatar": ""},
      {"api_uid": "ada", "event_id": 501, "group": 2, "group_num": 4, "result": 900, "name": "Ada", "avatar": ""},
      {"api_uid": "bo", "event_id": 501, "group": 2, "group_num": 4, "result": 100, "name": "<b>Bo</b>", "avatar": "javascript://x"}
    ]})");
    Run(1.1);
    // Noted before the sync that brings the reward, so the difference at the end is the rank prize
    // alone.
    const int coins = player->HardCurrency();
    Click();
    EXPECT_EQ(pushes.back(), WindowType<Events::ScoreTournamentTableWindow>());
    // The sync goes through the backend, so this waits with real time in each frame, up to 500 of
    // them.
    for (int i = 0; i < 500 && !tournament->SyncedInRewarding; ++i) Frame();
    ASSERT_TRUE(tournament->SyncedInRewarding);
    Run(0.6);
    ASSERT_NE(Table(), nullptr);
    auto rows = RowsInOrder();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Label(*rows[0], "Name"), "Ada");
    EXPECT_EQ(rows[1], &Table()->SelfUserView());
    EXPECT_EQ(Label(*rows[2], "Name"), "<b>Bo</b>") << "a name as it came";
    EXPECT_TRUE(rows[2]->GetNode().Find("Name")->GetComponent<UI::Label>()->PlainText()) << "drawn with no tag read";
    ASSERT_NE(rewardOptions, nullptr) << "the rank reward's window follows the sync";
    // The reward window is the last one pushed although the table is still open, so the order of
    // pushes is not the order on screen.
    EXPECT_EQ(pushes.back(), WindowType<Purchasing::RewardWindow>());
    EXPECT_TRUE(rewardOptions->Secondary);
    EXPECT_EQ(rewardOptions->HardCurrency, 200);
    EXPECT_EQ(rewardOptions->Message, "You've collected 620 points and earned a reward for finishing in #2 place!");

    // The table closes; the reward window below it comes up; a tap opens the box, the next takes the reward.
    ClickAt(std::string(Windows) + "ScoreTournamentTableWindow/CloseButton");
    Run(1.0);
    // Taps until the window is gone, six times at most. The result of a click is ignored on
    // purpose, as the window may close between two taps; the check after the loop decides.
    for (int i = 0; i < 6 && Window<Purchasing::RewardWindow>("RewardWindow") != nullptr; ++i) {
        (void)app->Events().Click(std::string(Windows) + "RewardWindow");
        Run(2.0);
    }
    EXPECT_EQ(Window<Purchasing::RewardWindow>("RewardWindow"), nullptr);
    EXPECT_EQ(player->HardCurrency(), coins + 200);
    EXPECT_TRUE(tournament->RankRewardRecieved);
    // Asks for the same reward again directly, past the window, to show that the taken flag holds
    // and the coins stay at one prize of 200.
    Lobby().Resolve<Events::TakeEventRewardSignal>()->Fire(&typeid(ScoreTournamentEvent));
    EXPECT_EQ(player->HardCurrency(), coins + 200) << "taken once";
    PopAll();
    // Cleared so that the null check below speaks only of the click that follows.
    rewardOptions.reset();
    Click();
    Run(0.6);
    EXPECT_EQ(pushes.back(), WindowType<Events::ScoreTournamentTableWindow>());
    EXPECT_EQ(rewardOptions, nullptr) << "no second reward window";
}

// TIDEWELL_LOBBY_PNGS names the folder the pictures are kept in; without it, they go to the run's folder.
class ScoreTournamentPictures : public ScoreTournamentLobby {
protected:
    // The target is chosen in the constructor, before the app is started, because the screenshots
    // need something to be drawn into.
    ScoreTournamentPictures() { target = Render::RenderTarget::Offscreen; }
    fs::path Folder() {
        const char* kept = std::getenv("TIDEWELL_LOBBY_PNGS");
        // A variable that is set but empty counts as not set. The folder is created if needed, and
        // one that exists already is kept.
        const fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        return folder;
    }
    // Runs 0.6 seconds first, so that a window just pushed has settled. The test checks only that
    // the picture was saved, not what it shows.
    void Shot(const std::string& name) {
        Run(0.6);
        ASSERT_TRUE(app->SaveScreenshot(Folder() / name));
    }
};

TEST_F(ScoreTournamentPictures, TheButtonAndEachWindow) {
    Enter(8);
    ASSERT_NE(tournament, nullptr);
    FillTable(24, 700);
    Update();
    Shot("score-tournament-button.png");
    Push<Events::ScoreTournamentEventWindow>();
    Shot("score-tournament-event-window.png");
    PopAll();
    Push<Events::ScoreTournamentTableWindow>();
    Shot("score-tournament-table-window.png");
    auto rows = RowsInOrder();
    ASSERT_FALSE(rows.empty());
    // A tap within one frame (press and release together) opens the tooltip and the press is not taken for
    // one outside it.
    ClickAt(rows[0]->GetNode().Find("Prize")->Path());
    Run(0.6);
    EXPECT_TRUE(rows[0]->GetNode().Find("Prize/Tooltip")->GetComponent<DynamicTooltip>()->Opened());
    EXPECT_EQ(rows[0]->GetNode().Find("Prize/Tooltip/Prizes")->ChildCount(), 5u) << "filled as it opened";
    Shot("score-tournament-table-tooltip.png");
    PopAll();
    Push<Events::ScoreTournamentInfoWindow>();
    Run(1.5);
    Shot("score-tournament-info-window.png");
    PopAll();
    tournament->UserScore = tournament->Settings.QualificationScore;
    // One hour into processing, which leaves 23 hours on the scoring window's timer.
    MoveClockTo(Jan10 + 2 * Day + 3600);
    Push<Events::ScoreTournamentScoringWindow>();
    Shot("score-tournament-scoring-window.png");
}

}  // namespace
}  // namespace Tidewell::Testing
