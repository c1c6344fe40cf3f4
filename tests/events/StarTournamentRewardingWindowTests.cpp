/*
 * Drives the star tournament's rewarding window through a booted lobby, from its opening to the
 * grant of the rank reward. Enter writes a manifest, starts the lobby, builds a leaderboard that
 * gives the player the asked rank and moves the clock into the rewarding stage; Open then pushes
 * the window, and Press and Tap click its buttons. Subscriptions to the lobby's signals count what
 * was granted, and the tests compare these counts with the tournament's own flag. Enter has to
 * come before Open, and animations are passed by running the runtime for fixed times.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/Signals/ProjectSignals.h"
#include "core/Time/IRealTime.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/StarTournamentEvent.h"
#include "events/Views/StarTournament/StarTournamentRewardingWindow.h"
#include "platform/engine/Device.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/render/Image.h"
#include "platform/ui/Label.h"
#include "tests/events/EventsFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using Events::StarTournamentRewardingWindow;

// Play lasts from the 10th to the 12th, processing until the 13th, rewarding until the 15th. The
// clock jump in Enter is reckoned from these dates, so the two have to change together.
constexpr const char* StarManifest = R"({"Events": [{"Id": 401, "Type": "star_tournament",
    "StartTime": "2027-01-10T00:00:00Z", "ProcessingTime": "2027-01-12T00:00:00Z",
    "RewardingTime": "2027-01-13T00:00:00Z", "FinishTime": "2027-01-15T00:00:00Z"}]})";
// Serves both to find the window's node and as the prefix of the paths that Press clicks.
constexpr const char* WindowPath = "/UI/WindowsManager/StarTournamentRewardingWindow";

// The real lobby of a qualified player in the shipped star tournament's rewarding stage (ranks 1 to 10 paid,
// the consolation of 20 coins from 11), the results synced unless a test says otherwise.
class StarTournamentRewarding : public LobbyFixture {
protected:
    // Takes ranks 1 to 15, as there are 14 rivals to place before or after the player. It returns
    // void because gtest's ASSERT macros need that.
    void Enter(int rank, bool synced = true) {
        // Has to be on disk before Start, so that the booting project finds it as its cached
        // manifest.
        ASSERT_TRUE(
            Engine::Files::WriteAtomic(data.Path() / Events::NetworkManifestLoader::CacheFileName, StarManifest));
        Start([this](Inject::Container& project) {
            project.Resolve<Engine::Device>()->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
            clock = project.Resolve<IRealTime>().get();
            // An hour into play: the event first appears as a running one and is moved to its
            // rewarding stage further down.
            clock->SetNetworkTime(Jan10 + 3600);
            Player& p = *project.Resolve<Player>();
            p.Id = "me";
            p.SelfName = "Captain";
        });
        ASSERT_TRUE(Loaded("Lobby"));
        manager = Project().Resolve<Events::IEventsManager>().get();
        manager->ActualizeEvents();
        // The event may take some frames to appear after ActualizeEvents; 50 frames is the limit
        // before the test fails.
        for (int i = 0; i < 50 && tournament == nullptr; ++i) {
            app->GetRuntime().RunFrames(1);
            tournament = manager->GetEvent<Events::StarTournamentEvent>();
        }
        ASSERT_NE(tournament, nullptr);
        tournament->UserScore = 35;
        tournament->QualificationRewardRecieved = true;
        tournament->LeaderBoard.Clear();
        // The first rank - 1 rivals score 870 or more, the others 30 at most, so the player's 35
        // falls just between them. For rank 2, r0 has 1000 and r1 to r13 have 29 down to 17.
        for (int i = 0; i < 14; ++i)
            tournament->LeaderBoard.Add("r" + std::to_string(i), i < rank - 1 ? 1000 - 10 * i : 30 - i,
                                        "Rival " + std::to_string(i), "");
        tournament->LeaderBoard.Add("me", 35, "Captain", "");
        // Shifting the offset by target minus now lands the clock on the target whatever it read
        // before: three days and ten seconds after the start, ten seconds into the rewarding
        // stage.
        clock->SetOffset(clock->Offset() + (Jan10 + 3 * 86400 + 10 - clock->Now()));
        app->GetRuntime().RunFrames(1);
        // Set after the frame that follows the clock jump, so the window meets the value the test
        // asked for.
        tournament->SyncedInRewarding = synced;
        ASSERT_EQ(tournament->UserRank(), rank);
        records.Add(Lobby().Resolve<Events::TakeEventRewardSignal>()->Subscribe(
            [this](const std::type_info*) { ++takes; }, 100));
        records.Add(Lobby().Resolve<HardCurrencyBonusCollectSignal>()->Subscribe(
            [this](int amount, Purchasing::BaseFlyBonusView*) { coins.push_back(amount); }, 100));
        records.Add(Lobby().Resolve<HealthBonusCollectSignal>()->Subscribe(
            [this](Purchasing::BaseFlyBonusView*) { ++lives; }, 100));
        records.Add(Lobby().Resolve<BoosterBonusCollectSignal>()->Subscribe(
            [this](Purchasing::BaseFlyBonusView*) { ++boosters; }, 100));
    }
    // The handlers write to this fixture's members, so they are disconnected before the base takes
    // the lobby down.
    void TearDown() override {
        records.Clear();
        LobbyFixture::TearDown();
    }
    // Half a second lets the window finish appearing. The result may be null, which the caller has
    // to assert, since ASSERT cannot be used in a function that returns a value.
    StarTournamentRewardingWindow* Open() {
        Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<StarTournamentRewardingWindow>(), WindowOptions::Empty());
        app->GetRuntime().RunFor(0.5);
        return Window();
    }
    // Null when the node is gone, which is how the tests tell that the window has closed.
    StarTournamentRewardingWindow* Window() {
        Engine::Node* node = app->GetRuntime().Scenes().Find(WindowPath);
        return node != nullptr ? node->GetComponent<StarTournamentRewardingWindow>() : nullptr;
    }
    void Press(const std::string& part) {
        ASSERT_TRUE(app->Events().Click(std::string(WindowPath) + "/" + part)) << part;
        app->GetRuntime().RunFrames(1);
    }
    // The same button opens the box and later collects, so what a tap does depends on how far the
    // window has got.
    void Tap() { Press("RewardSection/OpenButton"); }
    // Counts direct children by their own flag; whether a parent is hidden plays no part.
    static int ActiveChildren(Engine::Node& node) {
        int count = 0;
        for (Engine::Node* child : node.Children()) count += child->ActiveSelf() ? 1 : 0;
        return count;
    }

    IRealTime* clock = nullptr;
    Events::IEventsManager* manager = nullptr;
    Events::StarTournamentEvent* tournament = nullptr;
    int takes = 0;
    // One entry for each signal, so comparing with {200} checks the amount and that it came only
    // once.
    std::vector<int> coins;
    int lives = 0;
    int boosters = 0;
    Engine::ConnectionSet records;
};

// Walks the whole path: submit fades the table, the first tap opens the box, the second collects.
// The waits between the steps matter, because CanOpen and CanCollect turn true only partway
// through the animations.
TEST_F(StarTournamentRewarding, SubmitOpenCollectGrantsTheRankRewardOnceAndASecondOpeningShowsTheOpenedBox) {
    Enter(2);
    StarTournamentRewardingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->RankLabel().Text(), "2");
    ASSERT_NE(window->RewardSpine(), nullptr);
    EXPECT_EQ(window->RewardSpine()->SkinName(), "pink") << "the second rank's skin";
    EXPECT_TRUE(window->RewardBox().ActiveSelf());
    // 200 coins, a joker, a bomb and half an hour of lives.
    EXPECT_EQ(ActiveChildren(window->RewardContainer()), 4);
    ASSERT_EQ(window->RewardViews.size(), 4u);
    EXPECT_EQ(window->HardCurrency(), 200);
    EXPECT_TRUE(window->SubmitButton().GetNode().ActiveSelf());
    EXPECT_FALSE(window->ContinueButton().GetNode().ActiveSelf());

    Press("Window/Bottom/SubmitButton");
    EXPECT_FALSE(window->CanOpen()) << "the table is still fading";
    app->GetRuntime().RunFor(0.3);
    ASSERT_TRUE(window->CanOpen()) << "set as the box starts moving";
    Tap();
    EXPECT_EQ(window->ClickLabel().Text(), "Tap to Collect!");
    EXPECT_FALSE(window->CanCollect());
    app->GetRuntime().RunFor(1.5);
    ASSERT_TRUE(window->CanCollect());
    for (Purchasing::BaseRewardView* view : window->RewardViews) EXPECT_TRUE(view->GetNode().ActiveSelf());
    EXPECT_NEAR(window->RewardViews[1]->GetNode().LocalPosition().x, 90.6f, 0.5f)
        << "the 2nd of 4 turned -15 deg, a quarter wider";
    // The fan runs from right to left: the first reward lies furthest right.
    EXPECT_GT(window->RewardViews[0]->GetNode().LocalPosition().x, window->RewardViews[3]->GetNode().LocalPosition().x);
    Tap();
    // Must not count as another collect; the single take and the single coin entry below prove it.
    Tap();  // while the box closes
    app->GetRuntime().RunFor(1.0);
    EXPECT_EQ(takes, 1);
    EXPECT_TRUE(tournament->RankRewardRecieved);
    EXPECT_EQ(coins, std::vector<int>{200});
    EXPECT_EQ(lives, 1);
    // One signal each for the joker and the bomb.
    EXPECT_EQ(boosters, 2);
    EXPECT_EQ(Window(), nullptr) << "closed";

    // Fetched anew, since the earlier pointer belongs to the window that has closed.
    // RankRewardRecieved is now set, and that is what this opening has to reflect.
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->RewardBox().ActiveSelf());
    EXPECT_TRUE(window->RewardOpened().ActiveSelf());
    EXPECT_EQ(window->RewardOpenedImage().Sprite()->Name(), "gift_open_pink");
    EXPECT_FALSE(window->SubmitButton().GetNode().ActiveSelf());
    EXPECT_EQ(window->Table().UserViewOf("r0")->PrizeIcon().Sprite()->Name(), "prize_chest_gold_open");
    Press("Window/Bottom/ContinueButton");
    app->GetRuntime().RunFor(0.5);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(takes, 1);
}

// Twelve rivals are ahead, so rank 13 gets the consolation. There is no box to open: after the
// submit the window is collectable at once, and the first tap takes the coins while the second
// adds nothing.
TEST_F(StarTournamentRewarding, PastTheRewardedRanksTheConsolationItemTakesOneTap) {
    Enter(13);
    StarTournamentRewardingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->RewardBox().ActiveSelf());
    ASSERT_NE(window->ConsolationRewardView(), nullptr);
    EXPECT_EQ(window->HardCurrency(), 20);
    Press("Window/Bottom/SubmitButton");
    app->GetRuntime().RunFor(0.3);
    EXPECT_EQ(window->ClickLabel().Text(), "Tap to Collect!");
    ASSERT_TRUE(window->CanCollect());
    Tap();
    Tap();
    app->GetRuntime().RunFor(0.5);
    EXPECT_EQ(takes, 1);
    EXPECT_EQ(coins, std::vector<int>{20});
    EXPECT_TRUE(tournament->RankRewardRecieved);
    EXPECT_EQ(Window(), nullptr);
}

// The window goes through its usual steps and still fires the take signal, but with
// SyncedInRewarding false the grant is withheld. RankRewardRecieved stays false, so the reward can
// still be claimed later.
TEST_F(StarTournamentRewarding, ACollectBeforeTheResultsSyncedGrantsNothingAndTheRewardWaits) {
    Enter(4, false);
    tournament->SyncInProgress = true;
    StarTournamentRewardingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Table().Spinner().ActiveSelf());
    Press("Window/Bottom/SubmitButton");
    app->GetRuntime().RunFor(0.3);
    Tap();
    app->GetRuntime().RunFor(1.5);
    Tap();
    app->GetRuntime().RunFor(1.0);
    EXPECT_EQ(takes, 1) << "asked";
    EXPECT_FALSE(tournament->RankRewardRecieved) << "but nothing was due";
    EXPECT_EQ(Window(), nullptr);
}

// Each piece holds the full sentence with all but its own pair transparent, so every letter keeps
// its place when the pieces lie over each other. The first piece starts with an empty transparent
// run, and the last has none after its single character.
TEST_F(StarTournamentRewarding, TheCaptionIsCutIntoPairsThatTogetherReadAsTheWhole) {
    Enter(2);
    StarTournamentRewardingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Eleven letters: six pieces, each showing its pair (with a following space) opaque.
    const std::vector<std::string> pieces = {
        "<alpha=#00><alpha=#ff>Yo<alpha=#00>ur reward!", "<alpha=#00>Yo<alpha=#ff>ur <alpha=#00>reward!",
        "<alpha=#00>Your <alpha=#ff>re<alpha=#00>ward!", "<alpha=#00>Your re<alpha=#ff>wa<alpha=#00>rd!",
        "<alpha=#00>Your rewa<alpha=#ff>rd<alpha=#00>!", "<alpha=#00>Your reward<alpha=#ff>!"};
    ASSERT_EQ(window->Captions().size(), pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(window->Captions()[i]->Text(), pieces[i]) << i;
}

class StarTournamentRewardingPicture : public StarTournamentRewarding {
protected:
    // Chosen in the constructor because the target has to be known before Enter starts the app.
    StarTournamentRewardingPicture() { target = Render::RenderTarget::Offscreen; }
    fs::path Shot(const std::string& name) {
        const char* kept = std::getenv("TIDEWELL_STTABLE_PNGS");
        // An empty variable counts as unset.
        const fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        const fs::path png = folder / name;
        // EXPECT rather than ASSERT, as the function returns a path. Loading the file back shows
        // that it is a readable image; its content is not compared with anything.
        EXPECT_TRUE(app->SaveScreenshot(png));
        EXPECT_TRUE(Render::Image::Load(png));
        return png;
    }
};

// The first picture is taken before the submit, the second after the 1.5 seconds in which the
// rewards reach their places.
TEST_F(StarTournamentRewardingPicture, TheBoxClosedThenOpenWithItsRewardsFannedOut) {
    Enter(2);
    StarTournamentRewardingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Shot("star-tournament-rewarding-box-closed.png");
    Press("Window/Bottom/SubmitButton");
    app->GetRuntime().RunFor(0.3);
    Tap();
    app->GetRuntime().RunFor(1.5);
    Shot("star-tournament-rewarding-box-opened.png");
}

TEST_F(StarTournamentRewardingPicture, TheConsolationPrize) {
    Enter(13);
    ASSERT_NE(Open(), nullptr);
    Shot("star-tournament-rewarding-consolation.png");
}

}  // namespace
}  // namespace Tidewell::Testing
