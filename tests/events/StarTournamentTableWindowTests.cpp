/*
 * Checks the star tournament's leaderboard window inside a booted lobby: row order, ranks and
 * prizes, the player's own row while scrolling, tooltips, syncs, the timer and the windows it
 * leads to. Enter starts the lobby an hour into the tournament with an empty leaderboard, which a
 * test fills before Open pushes the window. Later changes to the leaderboard reach the window
 * through FireSyncEnd, which fires the signal that a finished sync would send. Window pushes and
 * reward takes are recorded along the way, so a test can tell what the window asked the lobby to
 * do.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "commerce/Rewards/RewardWindow.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "core/Time/IRealTime.h"
#include "core/Widgets/Helpers.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/StarTournamentEvent.h"
#include "events/Views/StarTournament/StarTournamentInfoWindow.h"
#include "events/Views/StarTournament/StarTournamentTableWindow.h"
#include "lobby/Windows/EditProfileWindow.h"
#include "platform/engine/Device.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/render/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/events/EventsFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using Events::StarTournamentTableWindow;
using Events::StarTournamentTableWindowUserView;

// Play ends at ProcessingTime on the 12th and rewards are given from the 13th. The tests move the
// clock by whole days from Jan10 to reach these stages, so the dates and those sums belong
// together.
constexpr const char* StarManifest = R"({"Events": [{"Id": 401, "Type": "star_tournament",
    "StartTime": "2027-01-10T00:00:00Z", "ProcessingTime": "2027-01-12T00:00:00Z",
    "RewardingTime": "2027-01-13T00:00:00Z", "FinishTime": "2027-01-15T00:00:00Z"}]})";
constexpr const char* WindowPath = "/UI/WindowsManager/StarTournamentTableWindow";

// The real lobby of a qualified player an hour into the shipped star tournament (ranks 1 to 10 paid, the
// consolation from 11), with the table window opened through the window stack.
class StarTournamentTableFixture : public LobbyFixture {
protected:
    // Leaves the leaderboard empty, so each test has to add its rows, the player's included,
    // before it opens the window.
    void Enter() {
        // Written before Start, so that the cached manifest is already there when the project
        // boots.
        ASSERT_TRUE(
            Engine::Files::WriteAtomic(data.Path() / Events::NetworkManifestLoader::CacheFileName, StarManifest));
        Start([this](Inject::Container& project) {
            device = project.Resolve<Engine::Device>().get();
            // Forced online before the lobby loads; the offline test switches it off only after
            // Enter.
            device->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
            clock = project.Resolve<IRealTime>().get();
            clock->SetNetworkTime(Jan10 + 3600);
            Player& p = *project.Resolve<Player>();
            // The id ties the leaderboard entry "me" to this player. SelfName differs from the
            // names the tests put in the leaderboard, so a row shows which of the two it uses.
            p.Id = "me";
            p.SelfName = "Captain";
        });
        ASSERT_TRUE(Loaded("Lobby"));
        manager = Project().Resolve<Events::IEventsManager>().get();
        manager->ActualizeEvents();
        // The event may need some frames to appear after ActualizeEvents, so up to 50 are run
        // before giving up.
        for (int i = 0; i < 50 && tournament == nullptr; ++i) {
            app->GetRuntime().RunFrames(1);
            tournament = manager->GetEvent<Events::StarTournamentEvent>();
        }
        ASSERT_NE(tournament, nullptr);
        // Kept apart from the score in the leaderboard: the reward message quotes 35, while the
        // rows show what the leaderboard holds.
        tournament->UserScore = 35;
        // Marked as received so that a due qualification reward does not stand in the way of the
        // rank reward; one test turns it back.
        tournament->QualificationRewardRecieved = true;
        tournament->LeaderBoard.Clear();
        // Records every push, the table window's own included, so a test has to look at the type
        // or at the last entry rather than at the size.
        pushes.Add(Lobby().Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>& options) {
                pushed.emplace_back(type, options);
            },
            100));
        pushes.Add(Lobby().Resolve<Events::TakeEventRewardSignal>()->Subscribe(
            [this](const std::type_info*) { ++takes; }, 100));
    }
    // The handlers write to members of this fixture, so they go before the base takes the lobby
    // down.
    void TearDown() override {
        pushes.Clear();
        LobbyFixture::TearDown();
    }
    // `count` rivals "r0".. scoring 1000, 990, ... and the player with 35 points.
    void FillTable(int count) {
        for (int i = 0; i < count; ++i)
            tournament->LeaderBoard.Add("r" + std::to_string(i), 1000 - 10 * i, "Rival " + std::to_string(i), "");
        tournament->LeaderBoard.Add("me", 35, "Old name", "");
    }
    // Fill the leaderboard first, since the rows are built from it as the window opens. The half
    // second lets the opening finish; null means the window was not found.
    StarTournamentTableWindow* Open() {
        Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<StarTournamentTableWindow>(), WindowOptions::Empty());
        app->GetRuntime().RunFor(0.5);
        Engine::Node* node = app->GetRuntime().Scenes().Find(WindowPath);
        return node != nullptr ? node->GetComponent<StarTournamentTableWindow>() : nullptr;
    }
    // Throws for an unknown id because it returns a reference. gtest reports the exception as a
    // failure of the running test.
    static StarTournamentTableWindowUserView& Row(StarTournamentTableWindow& window, const std::string& id) {
        StarTournamentTableWindowUserView* row = window.Table().UserViewOf(id);
        if (row == nullptr) throw std::runtime_error("no row for " + id);
        return *row;
    }
    // Height of the player's visible row, to be compared with Half and PlaceY.
    static float SelfY(StarTournamentTableWindow& window) {
        return UI::RectTransform::Ensure(window.Table().SelfUserView().GetNode()).AnchoredPosition().y;
    }
    // The scroll view's vertical space is measured from its middle, so its edges lie at plus and
    // minus this value.
    static float Half(StarTournamentTableWindow& window) {
        return UI::RectTransform::Ensure(window.Table().Scroll().GetNode()).Size().y / 2;
    }
    // Where the player's place in the list is, in the scroll view's space.
    static float PlaceY(StarTournamentTableWindow& window) {
        auto& scroll = UI::RectTransform::Ensure(window.Table().Scroll().GetNode());
        // The placeholder moves with the list's content, so its position goes through world space
        // to become comparable with SelfY.
        return scroll.WorldToLocal(window.Table().SelfUserViewAlternate().GetNode().WorldPosition()).y;
    }
    static int ActiveChildren(Engine::Node& node) {
        int count = 0;
        for (Engine::Node* child : node.Children()) count += child->ActiveSelf() ? 1 : 0;
        return count;
    }
    // Changes neither SyncInProgress nor the leaderboard: a test sets those first, then calls this
    // to have the window redraw. Events that are not ranked are passed over by the cast.
    void FireSyncEnd() {
        for (const auto& gameEvent : manager->GetAllActualEvents())
            if (auto ranked = std::dynamic_pointer_cast<Events::BaseRankedEvent>(gameEvent))
                Lobby().Resolve<Events::RankedEventUpdateSignal>()->Fire(ranked);
        app->GetRuntime().RunFrames(1);
    }
    // Filters by type, since the recorded pushes also hold the table window.
    std::size_t RewardWindowPushes() const {
        std::size_t count = 0;
        for (const auto& [type, options] : pushed) count += type == WindowType<Purchasing::RewardWindow>() ? 1 : 0;
        return count;
    }

    // None of these pointers owns its object. They are set in Enter and must not be used once the
    // base TearDown has run.
    Engine::Device* device = nullptr;
    IRealTime* clock = nullptr;
    Events::IEventsManager* manager = nullptr;
    Events::StarTournamentEvent* tournament = nullptr;
    std::vector<std::pair<WindowTypeKey, std::shared_ptr<WindowOptions>>> pushed;
    int takes = 0;
    Engine::ConnectionSet pushes;
};

// Scores run 40, 40, 30, 25 and then 20 down to 12, so the ranks are 1, 1, 3, 4 and 5 to 13. Two
// players sharing first place leave no second, and rank 5 + i belongs to "d" + i.
TEST_F(StarTournamentTableFixture, RowsInRankOrderWithBadgesNumbersAndPrizesOfTheRewardedRanks) {
    Enter();
    tournament->LeaderBoard.Add("a", 40, "Anna", "");
    tournament->LeaderBoard.Add("b", 40, "", "");
    tournament->LeaderBoard.Add("c", 30, "Cleo", "");
    for (int i = 0; i < 9; ++i) tournament->LeaderBoard.Add("d" + std::to_string(i), 20 - i, "D", "");
    tournament->LeaderBoard.Add("me", 25, "Old name", "");
    StarTournamentTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Table().RowCount(), 13u);

    // Ties share a rank; the top three show the badge alone.
    for (const char* id : {"a", "b"}) {
        EXPECT_EQ(Row(*window, id).UserRank(), 1);
        EXPECT_FALSE(Row(*window, id).RankLabel().GetNode().ActiveSelf());
        EXPECT_EQ(Row(*window, id).RankIcon().Sprite()->Name(), "rank_badge_gold");
    }
    EXPECT_EQ(Row(*window, "c").UserRank(), 3);
    EXPECT_EQ(Row(*window, "c").RankIcon().Sprite()->Name(), "rank_badge_bronze");
    EXPECT_EQ(Row(*window, "b").NameLabel().Text(), Helpers::MakeDefaultUserName("b")) << "an empty name";
    EXPECT_EQ(Row(*window, "me").NameLabel().Text(), "Captain") << "the profile's name, not the table's";
    // The player's entry is shown by the one separate own row, not by an ordinary row of the list.
    EXPECT_EQ(&Row(*window, "me"), &window->Table().SelfUserView());
    // The leaderboard's score, not the 35 in UserScore.
    EXPECT_EQ(Row(*window, "me").PointsLabel().Text(), "25");

    // Rank 12: its number, the last badge, no prize and no tooltip (the consolation place is 11).
    StarTournamentTableWindowUserView& twelfth = Row(*window, "d7");
    EXPECT_EQ(twelfth.UserRank(), 12);
    EXPECT_TRUE(twelfth.RankLabel().GetNode().ActiveSelf());
    EXPECT_EQ(twelfth.RankLabel().Text(), "12");
    EXPECT_EQ(twelfth.RankIcon().Sprite()->Name(), "rank_badge_plain");
    EXPECT_FALSE(twelfth.PrizeIcon().GetNode().ActiveSelf());
    EXPECT_TRUE(twelfth.RowTooltip().Disabled());
    // d5 is tenth, the last of the rewarded ranks.
    StarTournamentTableWindowUserView& tenth = Row(*window, "d5");
    EXPECT_EQ(tenth.UserRank(), 10);
    EXPECT_TRUE(tenth.PrizeIcon().GetNode().ActiveSelf());
    EXPECT_EQ(tenth.PrizeIcon().Sprite()->Name(), "prize_chest_wood") << "past the list: its last sprite";
    EXPECT_FALSE(tenth.RowTooltip().Disabled());
    EXPECT_EQ(Row(*window, "a").PrizeIcon().Sprite()->Name(), "prize_chest_gold");

    // The list's order: a row, or the player's placeholder, at its position.
    Engine::Node& content = *window->Table().Scroll().Content()->GetNode().Parent()->FindChild("Content");
    EXPECT_EQ(Row(*window, "a").GetNode().SiblingIndex(), 0u);
    EXPECT_EQ(Row(*window, "b").GetNode().SiblingIndex(), 1u);
    EXPECT_EQ(Row(*window, "c").GetNode().SiblingIndex(), 2u);
    EXPECT_EQ(window->Table().SelfUserViewAlternate().GetNode().SiblingIndex(), 3u);
    EXPECT_EQ(&content, window->Table().SelfUserViewAlternate().GetNode().Parent());
}

// Place 27 of 50 leaves enough rows on both sides for the list to scroll past the player in either
// direction. The own row has to follow its placeholder while that is in view and stop at an edge
// otherwise.
TEST_F(StarTournamentTableFixture, TheOwnRowSitsOverItsPlaceAndIsPinnedToTheEdgeItScrollsPast) {
    Enter();
    FillTable(49);                                // the player is 50th, the last
    tournament->LeaderBoard.SetScore("me", 745);  // between r25 (750) and r26 (740): 27th
    StarTournamentTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Events::StarTournamentTable& table = window->Table();
    const float half = Half(*window);
    const float rowHeight = UI::RectTransform::Ensure(table.SelfUserView().GetNode()).Size().y;
    ASSERT_GT(half, 0);
    // The own row lies over its placeholder, so the two need the same width.
    EXPECT_NEAR(UI::RectTransform::Ensure(table.SelfUserView().GetNode()).Size().x,
                table.SelfUserViewAlternate().Size().x, 0.01);

    table.Scroll().SetNormalizedPosition({0, 1});  // the top of the list: the place is below the view
    app->GetRuntime().RunFrames(2);
    // One row height above the lower edge is the lowest position at which the own row still fits.
    // In a view 600 high with rows of 80 that is 80 - 300 = -220, and a place below it gets pinned
    // there.
    EXPECT_LT(PlaceY(*window), rowHeight - half);
    EXPECT_NEAR(SelfY(*window), rowHeight - half, 0.5) << "pinned on the bottom edge";

    table.Scroll().SetNormalizedPosition({0, 0});  // the bottom: the place is above the view
    app->GetRuntime().RunFrames(2);
    // The upper limit is lowered by ViewportOffset, so the pinned row stops short of the view's
    // top edge.
    EXPECT_GT(PlaceY(*window), half - table.ViewportOffset());
    EXPECT_NEAR(SelfY(*window), half - table.ViewportOffset(), 0.5) << "pinned below the top";

    window->ScrollToPlayer(tournament->LeaderBoard);  // the place in view
    app->GetRuntime().RunFrames(2);
    EXPECT_NEAR(SelfY(*window), PlaceY(*window), 0.5) << "over its place";
    // Strictly between the edges, so the match above comes from following the place and not from a
    // pin.
    EXPECT_LT(SelfY(*window), half);
    EXPECT_GT(SelfY(*window), rowHeight - half);
}

// Both the own row and its placeholder are hidden as long as the leaderboard has no "me";
// otherwise an empty gap or a stale row would show. The added 101 points beat the rivals' 100, 99
// and 98, which puts the placeholder at index 0.
TEST_F(StarTournamentTableFixture, WithoutThePlayerInTheTableThereIsNoOwnRowUntilASyncBringsIt) {
    Enter();
    for (int i = 0; i < 3; ++i) tournament->LeaderBoard.Add("r" + std::to_string(i), 100 - i, "R", "");
    StarTournamentTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Table().RowCount(), 3u);
    EXPECT_FALSE(window->Table().SelfUserView().GetNode().ActiveSelf());
    EXPECT_FALSE(window->Table().SelfUserViewAlternate().GetNode().ActiveSelf());
    tournament->LeaderBoard.Add("me", 101, "", "");
    FireSyncEnd();
    EXPECT_TRUE(window->Table().SelfUserView().GetNode().ActiveSelf());
    EXPECT_TRUE(window->Table().SelfUserViewAlternate().GetNode().ActiveSelf());
    EXPECT_EQ(window->Table().SelfUserViewAlternate().GetNode().SiblingIndex(), 0u);
}

// The prize is looked up when the tooltip opens, not when the row is made, so a row that changes
// rank shows its new prize.
TEST_F(StarTournamentTableFixture, ATooltipListsThePrizeOfTheRankItsRowShowsNow) {
    Enter();
    FillTable(3);
    StarTournamentTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    StarTournamentTableWindowUserView& first = Row(*window, "r0");
    Engine::Node& container = *first.RowTooltip().Container();
    first.RowTooltip().ToggleState(0);
    app->GetRuntime().RunFrames(1);
    // Rank 1: 300 coins, one each of three boosters, an hour of lives.
    ASSERT_EQ(ActiveChildren(container), 5);
    EXPECT_NE(container.Children().front()->GetComponent<Purchasing::HardCurRewardView>(), nullptr);
    EXPECT_NE(container.Children().back()->GetComponent<Purchasing::InfinityLivesRewardView>(), nullptr);
    // Closes the tooltip again, and the wait lets it finish before the next toggle opens it.
    first.RowTooltip().ToggleState(0);
    app->GetRuntime().RunFor(0.5);

    // The leader drops to third: the same row, the third prize (150 coins and a joker).
    tournament->LeaderBoard.SetScore("r0", 900);
    FireSyncEnd();
    // Rows are kept across a redraw, so the reference and the container taken earlier are still
    // the right ones to look at.
    ASSERT_EQ(&Row(*window, "r0"), &first);
    EXPECT_EQ(first.UserRank(), 3);
    first.RowTooltip().ToggleState(0);
    app->GetRuntime().RunFrames(1);
    // Rewards left over from the first opening would add to the five children counted before.
    EXPECT_EQ(ActiveChildren(container), 2) << "cleared before it is filled";
}

// Starts with the player third of three behind 1000 and 990. The sync brings a newcomer with 2000
// and lifts the player to 1500, so the redraw has to add a row at the top and move the player to
// second of four.
TEST_F(StarTournamentTableFixture, TheSpinnerShowsWhileASyncRunsAndItsEndRedrawsWithoutAWindowMidTournament) {
    Enter();
    FillTable(2);
    tournament->SyncInProgress = true;
    StarTournamentTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Table().Spinner().ActiveSelf());
    EXPECT_EQ(Row(*window, "me").UserRank(), 3);

    // The flag goes down before the signal, since the redraw reads it to decide whether the
    // spinner is shown.
    tournament->SyncInProgress = false;
    tournament->LeaderBoard.Add("new", 2000, "Newcomer", "");
    tournament->LeaderBoard.SetScore("me", 1500);
    FireSyncEnd();
    EXPECT_FALSE(window->Table().Spinner().ActiveSelf());
    EXPECT_EQ(window->Table().RowCount(), 4u);
    EXPECT_EQ(Row(*window, "me").UserRank(), 2);
    EXPECT_EQ(Row(*window, "me").PointsLabel().Text(), "1500");
    EXPECT_EQ(Row(*window, "new").GetNode().SiblingIndex(), 0u);
    EXPECT_EQ(RewardWindowPushes(), 0u) << "no reward while the tournament runs";
}

TEST_F(StarTournamentTableFixture, ASyncThatEndsInTheRewardingStageOpensTheRankRewardOnce) {
    Enter();
    FillTable(2);
    StarTournamentTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Moves the clock to ten seconds after RewardingTime while the window stays open, by adding
    // the distance from now to the target.
    clock->SetOffset(clock->Offset() + (Jan10 + 3 * 86400 + 10 - clock->Now()));
    tournament->SyncedInRewarding = true;
    FireSyncEnd();
    ASSERT_EQ(RewardWindowPushes(), 1u);
    auto options = std::dynamic_pointer_cast<Purchasing::RewardWindowOptions>(pushed.back().second);
    ASSERT_NE(options, nullptr);
    // The reward window is not operated here; its options are read from the recorded push, and
    // they carry the prize and the callback.
    EXPECT_TRUE(options->Secondary);
    EXPECT_EQ(options->HardCurrency, 150) << "the third rank's prize";
    EXPECT_EQ(options->Message, "You've collected 35 points and earned a reward for finishing in #3 place!");
    // Opening the reward window takes nothing by itself; the take is fired by the submit callback.
    EXPECT_EQ(takes, 0);
    // Calls what the reward window would call on its submit, so the lobby's handling of the take
    // runs for real.
    options->OnSubmit();
    EXPECT_EQ(takes, 1);
    EXPECT_TRUE(tournament->RankRewardRecieved) << "the lobby's command granted it";

    // RankRewardRecieved is set by now, so a further sync end must not offer the prize again.
    FireSyncEnd();
    EXPECT_EQ(RewardWindowPushes(), 1u) << "taken: nothing more";
}

TEST_F(StarTournamentTableFixture, AQualificationRewardStillDueOpensNothing) {
    Enter();
    FillTable(2);
    tournament->QualificationRewardRecieved = false;
    StarTournamentTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    FireSyncEnd();
    EXPECT_EQ(RewardWindowPushes(), 0u);
}

// The notice replaces the table when the device is offline and the player is the only entry. The
// timer does not depend on the connection and goes on counting from the clock.
TEST_F(StarTournamentTableFixture, OfflineAndAloneItShowsTheNoticeAndTheTimerStillRunsToItsEnd) {
    Enter();
    tournament->LeaderBoard.Add("me", 35, "Me", "");
    // Has to come after Enter, which forces the device online, and before Open, so that the window
    // is built offline.
    device->ForceReachability(Engine::Reachability::NotReachable);
    StarTournamentTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Table().NoInternet().ActiveSelf());
    EXPECT_FALSE(window->Table().TableNode().ActiveSelf());
    const std::string before = window->TimerLabel().Text();
    EXPECT_FALSE(before.empty());
    // One day on, the time left until ProcessingTime drops from about 47 hours to 23. Running 1.1
    // seconds makes sure that at least one of the timer's ticks falls within the wait.
    clock->SetOffset(clock->Offset() + 86400);
    app->GetRuntime().RunFor(1.1);
    EXPECT_NE(window->TimerLabel().Text(), before) << "counts down once a second";

    // Exactly ProcessingTime. Play is over, so the next tick hides the timer and the info button.
    clock->SetOffset(clock->Offset() + (Jan10 + 2 * 86400 - clock->Now()));
    app->GetRuntime().RunFor(1.1);
    EXPECT_FALSE(window->TimerView().ActiveSelf());
    EXPECT_FALSE(window->InfoButton().GetNode().ActiveSelf());
}

// Both clicks have to close the table and push their own window, so the last recorded push names
// the window that took its place.
TEST_F(StarTournamentTableFixture, InfoAndTheOwnRowOpenTheirWindowsInTheTablesPlace) {
    Enter();
    FillTable(2);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(app->Events().Click(std::string(WindowPath) + "/Content/Top/InfoButton"));
    app->GetRuntime().RunFor(0.5);
    Engine::Node* table = app->GetRuntime().Scenes().Find(WindowPath);
    // A closed window may be removed or just hidden; either is accepted.
    EXPECT_TRUE(table == nullptr || !table->ActiveInHierarchy()) << "closed";
    ASSERT_FALSE(pushed.empty());
    EXPECT_EQ(pushed.back().first, WindowType<Events::StarTournamentInfoWindow>());
    EXPECT_NE(app->GetRuntime().Scenes().Find("/UI/WindowsManager/StarTournamentInfoWindow"), nullptr);
    // Takes the info window away, so the second half starts again from a freshly opened table.
    Lobby().Resolve<PopWindowSignal>()->Fire(WindowTypeKey{});
    app->GetRuntime().RunFor(0.5);

    StarTournamentTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(app->Events().Click(std::string(WindowPath) + "/Content/Table/Scroll/SelfUserView"));
    app->GetRuntime().RunFor(0.5);
    ASSERT_FALSE(pushed.empty());
    EXPECT_EQ(pushed.back().first, WindowType<Meta::EditProfileWindow>());
    EXPECT_NE(app->GetRuntime().Scenes().Find("/UI/WindowsManager/EditProfileWindow"), nullptr);
    EXPECT_FALSE(window->GetNode().ActiveInHierarchy()) << "closed";
}

// TIDEWELL_STTABLE_PNGS names the folder the pictures are kept in; without it they go to the run's folder.
class StarTournamentTablePicture : public StarTournamentTableFixture {
protected:
    // Has to be set before Enter starts the app, hence in the constructor.
    StarTournamentTablePicture() { target = Render::RenderTarget::Offscreen; }
    fs::path Folder() {
        const char* kept = std::getenv("TIDEWELL_STTABLE_PNGS");
        // A variable that is set but empty is treated like one that is missing.
        const fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        return folder;
    }
};

// Fifty rows are the 49 rivals and the player in last place. The tooltip is opened on r1, the
// second rank, and given half a second to appear before the picture is taken. The test asks only
// that the picture can be saved and read back; how it looks is left to whoever opens it.
TEST_F(StarTournamentTablePicture, TheTableOfFiftyRowsWithThePinnedOwnRowAndAPrizeTooltip) {
    Enter();
    FillTable(49);
    StarTournamentTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Table().RowCount(), 50u);
    Row(*window, "r1").RowTooltip().ToggleState(0);
    app->GetRuntime().RunFor(0.5);
    const fs::path png = Folder() / "star-tournament-table-50-rows.png";
    ASSERT_TRUE(app->SaveScreenshot(png));
    ASSERT_TRUE(Render::Image::Load(png));
}

}  // namespace
}  // namespace Tidewell::Testing
