/*
 * Checks the star tournament's button in the lobby: when it shows, what its timer and rank plate
 * read, which window a click opens and how it charges after a won level. Enter writes a manifest,
 * starts the program on a set server clock and waits for the button; the tests then move that
 * clock or change the tournament, run frames and read the scene's nodes. Window pushes and sync
 * requests are recorded from the lobby's signals, which have to be subscribed to again once the
 * lobby is reloaded. Two further parts cover the map's return pin during a cascading award and a
 * rendered picture of the lobby.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "board/GameSignals.h"
#include "core/Time/IRealTime.h"
#include "core/Views/ViewState.h"
#include "core/Widgets/GradualCounterLabel.h"
#include "core/Widgets/TimeSpanExt.h"
#include "core/Windows/LostConnectionWindow.h"
#include "core/Windows/WindowSignals.h"
#include "events/CascadingAwardEvent.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/StarTournamentEvent.h"
#include "events/Views/StarTournament/StarTournamentButtonView.h"
#include "events/Views/StarTournament/StarTournamentEventWindow.h"
#include "events/Views/StarTournament/StarTournamentRewardingWindow.h"
#include "events/Views/StarTournament/StarTournamentScoringWindow.h"
#include "events/Views/StarTournament/StarTournamentTableWindow.h"
#include "lobby/LobbySignals.h"
#include "platform/engine/Device.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/render/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/events/EventsFixture.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* Column = "/UI/RightStackButtonsView";
constexpr const char* Placed = "/UI/RightStackButtonsView/Slot0/StarTournamentButtonView";
// Playing lasts from the 10th to the 12th, processing to the 13th and results to the 15th. The
// clock moves in the tests are counted from these dates: Jan10 + 2 * 86400 + 10 is ten seconds
// into processing.
constexpr const char* StarManifest = R"({"Events": [{"Id": 401, "Type": "star_tournament",
    "StartTime": "2027-01-10T00:00:00Z", "ProcessingTime": "2027-01-12T00:00:00Z",
    "RewardingTime": "2027-01-13T00:00:00Z", "FinishTime": "2027-01-15T00:00:00Z"}]})";
// Where the button's node sits while it is not packed into a slot of the column.
constexpr const char* Unplaced = "/UI/RightStackButtonsView/Buttons/StarTournamentButtonView";

// The real lobby of a returning player; the game's own events manager builds one star tournament from its
// manifest; the game clock is the server's, an hour into the tournament's playing stage.
class StarTournamentButton : public LobbyFixture {
protected:
    // From level 8 a non-payer also gets the shipped newcomer offer, whose button shares the column.
    void Enter(bool withTournament = true, int level = 0) {
        // The manifest is read at start-up, before a test can reach the backend client: the copy kept from the
        // last fetch holds the tournament.
        ASSERT_TRUE(Engine::Files::WriteAtomic(data.Path() / Events::NetworkManifestLoader::CacheFileName,
                                               withTournament ? StarManifest : R"({"Events": []})"));
        Start([this, level](Inject::Container& project) {
            // Level 0 keeps the fixture's player as it is. Otherwise the recorded offer state is
            // cleared along with the new level, so no earlier offer stands in the way of a new
            // one.
            if (level > 0) {
                Player& p = *project.Resolve<Player>();
                p.Level = level;
                p.ShowingOffers.clear();
                p.Offer = 0;
                p.OfferEndTime = 0;
            }
            device = project.Resolve<Engine::Device>().get();
            // The connection is forced on because an offline click in the results stage leads to
            // the lost-connection window instead.
            device->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
            clock = project.Resolve<IRealTime>().get();
            clock->SetNetworkTime(Jan10 + 3600);
        });
        ASSERT_TRUE(Loaded("Lobby"));
        manager = Project().Resolve<Events::IEventsManager>().get();
        // Built at start-up on the device's clock, the tournament starts at the first check on the server's.
        manager->ActualizeEvents();
        // Ends early once the button is up. Without a tournament that never happens, so the loop
        // runs its full 500 frames, and the lookup below then gives null.
        for (int i = 0; i < 500 && !Shown(); ++i) Frame();
        tournament = manager->GetEvent<Events::StarTournamentEvent>();
        Listen();
    }
    // Drops the old subscriptions and makes new ones on the current lobby's signals. The recorded
    // pushes and the sync count are not reset, so they run on through a whole test.
    void Listen() {
        _records.Clear();
        _records.Add(Lobby().Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>&) { pushes.push_back(type); }, 100));
        _records.Add(Lobby().Resolve<Events::SyncRankedEventsSignal>()->Subscribe([this] { ++syncs; }, 100));
    }
    void TearDown() override {
        _records.Clear();
        // The last shown rank is static and outlives the fixture; left in place, it would make the
        // next test's plate count from this test's rank instead of setting its value at once.
        Events::StarTournamentButtonView::ResetLastUserRank();
        LobbyFixture::TearDown();
    }

    void Frame() {
        app->GetRuntime().RunFrames(1);
        // Frames alone pass faster than the machine's clock, so a real millisecond is given to
        // whatever depends on it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    // The button moves between two parents as the column packs it, so both paths are tried, the
    // slot first. The result is null when neither exists, which View() and Part() do not check.
    Engine::Node* ButtonNode() {
        Engine::Node* placed = Find(Placed);
        return placed != nullptr ? placed : Find(Unplaced);
    }
    Events::StarTournamentButtonView& View() { return *ButtonNode()->GetComponent<Events::StarTournamentButtonView>(); }
    bool Shown() { return ButtonNode() != nullptr && View().Active() && ButtonNode()->ActiveInHierarchy(); }
    Engine::Node& Part(const std::string& name) { return *ButtonNode()->Find("Button/" + name); }
    std::string Timer() { return Part("Timer").GetComponent<UI::Label>()->Text(); }
    void Click() {
        // Clicks by the first slot's path, so the button has to be packed there. A failed
        // assertion here leaves only this helper, not the calling test.
        ASSERT_TRUE(app->Events().Click(std::string(Placed) + "/Button"));
        app->GetRuntime().RunFrames(1);
    }
    ViewState& State() { return *Lobby().Resolve<ViewState>(); }
    // Plays a level from the lobby and comes back with its result; the tournament counted `points` for it (its
    // scoring has tests of its own). Stops a frame after the lobby has appeared again.
    void ReturnFromALevel(bool win, int points) {
        Lobby().Resolve<Game::SwitchToGameSignal>()->Fire(*OptionsFor(MakeLevel(4)));
        app->GetRuntime().RunFor(2.5);
        ASSERT_TRUE(Loaded("Game"));
        // Set while the level's scene is still up, so that the lobby finds the points as soon as
        // it appears.
        tournament->LastLevelScore = points;
        tournament->UserScore += points;
        LobbySceneOptions options;
        options.Win = win;
        // Taken before the switch, so the loop below waits for a new appearance of the lobby, with
        // the game scene gone, and not for one already counted.
        const int shown = appearances;
        ContainerOf(*app, "Game").Resolve<Game::SwitchToLobbySignal>()->Fire(options);
        for (int i = 0; i < 2000 && !(Loaded("Lobby") && !Loaded("Game") && appearances > shown); ++i)
            app->GetRuntime().RunFrames(1);
        ASSERT_TRUE(Loaded("Lobby"));
        app->GetRuntime().RunFrames(1);
        // The lobby that came back is a new scene with its own container, and the earlier
        // subscriptions belonged to the old one.
        Listen();
    }
    // Shifts the offset by the distance still to go: with an offset of 5 and a reading of 100, a
    // move to 160 sets the offset to 65. The clock runs on from there.
    void MoveClockTo(int time) { clock->SetOffset(clock->Offset() + (time - clock->Now())); }
    // An open window covers the button.
    void CloseTopWindow() {
        Lobby().Resolve<PopWindowSignal>()->Fire(WindowTypeKey{});
        app->GetRuntime().RunFor(0.5);
    }

    // These four are borrowed from the running program and are not released here. The tournament
    // stays null when the manifest holds none.
    Engine::Device* device = nullptr;
    IRealTime* clock = nullptr;
    Events::IEventsManager* manager = nullptr;
    Events::StarTournamentEvent* tournament = nullptr;
    std::vector<WindowTypeKey> pushes;
    int syncs = 0;

private:
    Engine::ConnectionSet _records;
};

TEST_F(StarTournamentButton, ShowsInTheRightColumnCountingDownThePlayOnTheServerClockAndGoesWithItsEvent) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    ASSERT_TRUE(Shown());
    EXPECT_NE(Find(Placed), nullptr) << "packed into the column's first slot";
    EXPECT_TRUE(Find(std::string(Column) + "/Slot0")->ActiveSelf());
    EXPECT_FALSE(Find(std::string(Column) + "/Slot1")->ActiveSelf());
    EXPECT_TRUE(Part("Timer").ActiveSelf());
    EXPECT_FALSE(Part("Info").ActiveSelf());
    // The playing stage ends on the 12th: half an hour into the day's second hour, 1 day 22 hours are left
    // (the game clock runs on with the machine's, so the test keeps clear of an hour's edge), then under an
    // hour on the clock.
    MoveClockTo(Jan10 + 3600 + 1800);
    app->GetRuntime().RunFor(1.05);
    // At 01:30 on the 10th, 46.5 hours remain until the 12th, and the text must equal that of 46
    // full hours: the half hour is not shown at this range.
    EXPECT_EQ(Timer(), TimeSpanExt::FormatTime(std::chrono::seconds(46 * 3600)));
    // 3545 seconds before the end is 59 minutes and 5 seconds.
    MoveClockTo(Jan10 + 2 * 86400 - 3545);
    app->GetRuntime().RunFor(1.05);
    // A second of the machine's may pass between the move and the tick.
    EXPECT_TRUE(Timer() == "59:05" || Timer() == "59:04") << Timer();

    manager->FinishEvent(*tournament);
    app->GetRuntime().RunFrames(2);
    EXPECT_FALSE(View().Active());
    EXPECT_FALSE(Find(std::string(Column) + "/Slot0")->ActiveSelf()) << "the column closes up";
}

TEST_F(StarTournamentButton, WithoutAStarTournamentTheButtonStaysHidden) {
    Enter(false);
    EXPECT_EQ(tournament, nullptr);
    // The hidden button still has its node in the scene; View() would have nothing to dereference
    // otherwise.
    EXPECT_FALSE(View().Active());
}

TEST_F(StarTournamentButton, ALaterStageShowsItsNameInPlaceOfTheTimerWithinASecond) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    tournament->UserScore = tournament->Settings.QualificationScore;  // a qualified player stays in
    MoveClockTo(Jan10 + 2 * 86400 + 10);
    app->GetRuntime().RunFor(1.05);
    EXPECT_FALSE(Part("Timer").ActiveSelf());
    ASSERT_TRUE(Part("Info").ActiveSelf());
    EXPECT_EQ(Part("Info").GetComponent<UI::Label>()->Text(), "Processing");
    MoveClockTo(Jan10 + 3 * 86400 + 10);
    app->GetRuntime().RunFor(1.05);
    EXPECT_EQ(Part("Info").GetComponent<UI::Label>()->Text(), "Results");
}

TEST_F(StarTournamentButton, TheRankPlateShowsOnceOthersAreInTheTableAndCountsFromTheRankShownBefore) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    EXPECT_FALSE(Part("RankPlate").ActiveSelf()) << "a table of the player alone";
    auto& rank = *Part("RankPlate/Rank").GetComponent<GradualCounterLabel>();
    // Fires the update the plate listens for, carrying the first actual event. The manifest holds
    // just the one tournament, so that is the event under test.
    auto update = [&] {
        Lobby().Resolve<Events::RankedEventUpdateSignal>()->Fire(
            std::dynamic_pointer_cast<Events::BaseRankedEvent>(manager->GetAllActualEvents().front()));
    };
    // Six rivals score 100 to 105, all above the player, who is therefore seventh of seven.
    for (int i = 0; i < 6; ++i) tournament->LeaderBoard.Add("p" + std::to_string(i), 100 + i, "P", "");
    update();
    ASSERT_TRUE(Part("RankPlate").ActiveSelf());
    EXPECT_EQ(rank.Value(), 7) << "set at once the first time in the run";
    // With 103 the player passes 100, 101 and 102 and stands ahead of the rival tied at 103. Only
    // 104 and 105 remain above, hence rank 3.
    tournament->LeaderBoard.SetScore(player->Id, 103);
    update();
    EXPECT_EQ(rank.Value(), 7) << "counts from the rank shown before";
    app->GetRuntime().RunFor(0.5);
    EXPECT_EQ(rank.Value(), 3);
}

TEST_F(StarTournamentButton, AClickOpensTheWindowOfTheStageAndNothingWhileALobbyAnimationRuns) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    // Holds the lobby as a running animation would. Release() has to follow, or the later clicks
    // would be ignored too.
    State().Animate();
    Click();
    EXPECT_TRUE(pushes.empty());
    State().Release();
    Click();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes.back(), WindowType<Events::StarTournamentEventWindow>());
    // Below the qualification score the event window opens without a sync request.
    EXPECT_EQ(syncs, 0);
    CloseTopWindow();

    tournament->UserScore = tournament->Settings.QualificationScore;
    Click();
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(pushes.back(), WindowType<Events::StarTournamentTableWindow>());
    EXPECT_EQ(syncs, 1) << "a qualified player's table asks for a sync first";
    CloseTopWindow();

    MoveClockTo(Jan10 + 2 * 86400 + 10);
    Click();
    EXPECT_EQ(pushes.back(), WindowType<Events::StarTournamentScoringWindow>());
    EXPECT_EQ(syncs, 1);
    CloseTopWindow();

    MoveClockTo(Jan10 + 3 * 86400 + 10);
    app->GetRuntime().RunFrames(1);
    Click();
    EXPECT_EQ(pushes.back(), WindowType<Events::StarTournamentRewardingWindow>());
    EXPECT_EQ(syncs, 2) << "results not synced yet";
    CloseTopWindow();
    device->ForceReachability(Engine::Reachability::NotReachable);
    // The count is taken before the offline click, which must add exactly one push, the
    // lost-connection window, while still asking for a sync.
    const std::size_t shown = pushes.size();
    Click();
    EXPECT_EQ(pushes.size(), shown + 1) << "no results window offline";
    EXPECT_EQ(syncs, 3) << "the sync is still asked for";
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(pushes.back(), WindowType<LostConnectionWindow>());
}

// A won level seen from the lobby: the points fly out of the button, which bumps; the lobby's other
// animations wait until it is over.
TEST_F(StarTournamentButton, AWonLevelThatScoredChargesTheButtonOnceTheLobbyShows) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    ReturnFromALevel(true, 3);
    ASSERT_TRUE(State().AnimatedNow()) << "the charging holds the lobby";
    Engine::Node& coin = Part("Coin");
    EXPECT_TRUE(coin.ActiveSelf());
    EXPECT_EQ(coin.Find("Score")->GetComponent<UI::Label>()->Text(), "+3");
    const std::size_t shown = pushes.size();
    Click();
    EXPECT_EQ(pushes.size(), shown) << "no click while it charges";
    // Long enough for the charging to end, which frees the lobby and hides the coin.
    app->GetRuntime().RunFor(1.7);
    EXPECT_FALSE(State().AnimatedNow());
    EXPECT_FALSE(coin.ActiveSelf());
    // The charging only displays the points: the total is still the 3 set on the way back, not 6.
    EXPECT_EQ(tournament->UserScore, 3);
}

TEST_F(StarTournamentButton, ALossOrAWinWithoutPointsLeavesTheButtonQuiet) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    // Both rounds run in one program, the second starting from the lobby the first came back to.
    for (const auto& [win, points] : {std::pair{false, 0}, std::pair{true, 0}}) {
        SCOPED_TRACE(win ? "a win without points" : "a loss");
        ReturnFromALevel(win, points);
        EXPECT_FALSE(State().AnimatedNow());
        EXPECT_FALSE(Part("Coin").ActiveSelf());
    }
}

// A cascading-award kind of the test, and a stand-in of the events manager that holds it active.
class TestCascade final : public Events::CascadingAwardEvent {
public:
    int Resource() const override { return 2; }
};

class CascadeManager final : public Events::IEventsManager {
public:
    // Member initializers run before the constructor's body, so the cascade already exists here
    // although it is declared further down.
    CascadeManager() { cascade->SetActive(true); }
    // The event is listed whether or not it is active, so switching its flag off does not remove
    // it from the manager.
    std::vector<std::shared_ptr<Events::IGameEvent>> GetAllActualEvents() const override { return {cascade}; }
    void SaveEvent(Events::BaseGameEvent&) override {}
    std::shared_ptr<TestCascade> cascade = std::make_shared<TestCascade>();

protected:
    // Matches the exact type only and does not look at the active flag. A request for another
    // kind, such as the star tournament, gets null.
    Events::BaseGameEvent* FindActive(const std::type_info& type) override {
        return type == typeid(TestCascade) ? cascade.get() : nullptr;
    }
};

TEST_F(StarTournamentButton, TheTopReturnPinSitsLowerWhileACascadingAwardRuns) {
    Enter(false);
    auto cascading = std::make_shared<CascadeManager>();
    // The lobby is loaded a second time so that its scene container can be given the other manager
    // in place of the project's; two frames let the first one go.
    app->GetRuntime().Scenes().UnloadScene("Lobby");
    app->GetRuntime().RunFrames(2);
    app->Project().LoadScene("Lobby", [cascading](Inject::Container& c) {
        c.BindInstanceAs<Events::IEventsManager>(std::static_pointer_cast<Events::IEventsManager>(cascading));
    });
    app->GetRuntime().RunFor(1.0);
    ASSERT_TRUE(Loaded("Lobby"));
    const std::string pin = "/UI/MovesPanelView/RegionMap/ReturnPinView/Pin";
    Lobby().Resolve<Meta::CurrentLevelInvisibleSignal>()->Fire(true);
    // The pin hangs 190 units lower than the -120 it takes once the award is inactive.
    EXPECT_EQ(Find(pin)->GetComponent<UI::RectTransform>()->AnchoredPosition(), (Render::Vector2{0, -310}));
    // Making the level visible again ends the first showing of the pin, so the next signal places
    // it anew.
    Lobby().Resolve<Meta::CurrentLevelVisibleSignal>()->Fire();
    cascading->cascade->SetActive(false);
    app->GetRuntime().RunFor(0.5);
    Lobby().Resolve<Meta::CurrentLevelInvisibleSignal>()->Fire(true);
    EXPECT_EQ(Find(pin)->GetComponent<UI::RectTransform>()->AnchoredPosition(), (Render::Vector2{0, -120}));
}

// TIDEWELL_LOBBY_PNGS names the folder the picture is kept in; without it, it goes to the run's folder.
class StarTournamentButtonPicture : public StarTournamentButton {
protected:
    // Set in the constructor because the target must be known before Enter() starts the program; a
    // picture can only be saved from a run that renders.
    StarTournamentButtonPicture() { target = Render::RenderTarget::Offscreen; }
};

TEST_F(StarTournamentButtonPicture, TheLobbyWithTheButtonInItsRightColumn) {
    Enter(true, 8);
    ASSERT_NE(tournament, nullptr);
    // Rivals in the table bring up the rank plate, so the picture includes it.
    for (int i = 0; i < 6; ++i) tournament->LeaderBoard.Add("p" + std::to_string(i), 100 + i, "P", "");
    Lobby().Resolve<Events::RankedEventUpdateSignal>()->Fire(
        std::dynamic_pointer_cast<Events::BaseRankedEvent>(manager->GetAllActualEvents().front()));
    app->GetRuntime().RunFrames(2);
    const char* kept = std::getenv("TIDEWELL_LOBBY_PNGS");
    // An empty variable counts as unset.
    const fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
    fs::create_directories(folder);
    const fs::path png = folder / "lobby-star-tournament-button.png";
    ASSERT_TRUE(app->SaveScreenshot(png));
    auto saved = Render::Image::Load(png);
    ASSERT_TRUE(saved);
    auto point = app->Events().ScreenPointOf(std::string(Placed) + "/Button");
    ASSERT_TRUE(point);
    // Samples a pixel 20 rows above the button's point, since image rows count downwards. Equal
    // red, green and blue would mean a grey, black or white spot, as in a blank picture, so the
    // channels have to differ.
    const Render::Color32 c = saved.Value().PixelAt(static_cast<int>(point->x), static_cast<int>(point->y) - 20);
    EXPECT_FALSE(c.r == c.g && c.g == c.b) << "the button's art is drawn";
    // The offer's button follows the event's in the next slot.
    EXPECT_NE(Find("/UI/RightStackButtonsView/Slot1/OfferButtonView"), nullptr);
}

}  // namespace
}  // namespace Tidewell::Testing
