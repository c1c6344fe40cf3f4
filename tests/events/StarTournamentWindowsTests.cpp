/*
 * Drives the star tournament's windows in the real lobby: a test moves the clock, clicks the
 * lobby's button or fires a push signal, then reads the window from the scene. Enter comes first
 * and is followed by a null check of `tournament`, on which the later steps rest. Moving the clock
 * and running the application are separate steps, so a test runs frames after a move before it
 * expects a new text, stage or closed window. What was opened is judged by two views: the recorded
 * pushes and the manager's present stack. The last fixture walks the same windows with an
 * offscreen target and saves them as pictures.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/GameSignals.h"
#include "core/Levels/PrefetchOptions.h"
#include "core/Widgets/TimeSpanExt.h"
#include "core/Windows/WindowsManagerView.h"
#include "events/EventSignals.h"
#include "events/Views/StarTournament/StarTournamentEventWindow.h"
#include "events/Views/StarTournament/StarTournamentInfoWindow.h"
#include "events/Views/StarTournament/StarTournamentScoringWindow.h"
#include "game_ui/LaunchLevelWindow.h"
#include "platform/render/Image.h"
#include "platform/ui/Label.h"
#include "tests/events/StarTournamentLobby.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;

using Events::StarTournamentEventWindow;
using Events::StarTournamentInfoWindow;
using Events::StarTournamentScoringWindow;

// A plain, case-sensitive substring search. It lets a test check one field of a stored or
// published JSON text without fixing the other fields, but the part must match the text's spacing
// exactly.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class StarTournamentWindows : public StarTournamentLobby {
protected:
    // The window is looked up again at each call and not kept, because the tests open and close it
    // several times; a null result is how they see that it has closed.
    StarTournamentEventWindow* EventWindow() {
        return WindowOf<StarTournamentEventWindow>("StarTournamentEventWindow");
    }
    StarTournamentScoringWindow* ScoringWindow() {
        return WindowOf<StarTournamentScoringWindow>("StarTournamentScoringWindow");
    }
    // What is open now, in contrast to `pushes`, which keeps a window's entry after it has closed.
    // The lobby must be loaded, since the found node is used without a check.
    std::vector<WindowTypeKey> Stack() {
        return Find("/UI/WindowsManager")->GetComponent<WindowsManagerView>()->StackTypes();
    }
    StarTournamentInfoWindow* InfoWindow() { return WindowOf<StarTournamentInfoWindow>("StarTournamentInfoWindow"); }
    // The game clock runs on with the machine's: a slow run (sanitizers) may be a second or two further on.
    static bool ReadsAbout(const std::string& text, std::chrono::seconds left) {
        // Accepts the exact time and up to two seconds less: for 3723 the texts of 3723, 3722 and
        // 3721 pass. A timer that reads more than `left` fails, as the clock can only have run on.
        for (int late = 0; late <= 2; ++late)
            if (text == TimeSpanExt::FormatTime(left - std::chrono::seconds(late))) return true;
        return false;
    }
    int starts = 0;
    Engine::Connection startRequests;
    // Counts start requests from this call on, whatever event type they name. It resolves the
    // signal from the lobby's container, so the lobby must be entered first.
    void CountStarts() {
        startRequests = Lobby().Resolve<Events::TryStartRunnableEventSignal>()->Subscribe(
            [this](const std::type_info*) { ++starts; }, 100);
    }
};

TEST_F(StarTournamentWindows, TheInvitationEntersThePlayerOnceCountsDownAndLeadsToTheRules) {
    // 3723 seconds are 1 h 2 min 3 s, so hours, minutes and seconds all show in the timer's text.
    Enter(Processing - 3723);
    ASSERT_NE(tournament, nullptr);
    ASSERT_FALSE(tournament->Runned());
    CountStarts();
    MoveClockTo(Processing - 3723);  // as near the press as can be
    ClickButton();
    ASSERT_NE(EventWindow(), nullptr);
    EXPECT_EQ(pushes, (std::vector<WindowTypeKey>{WindowType<StarTournamentEventWindow>()}));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(tournament->Runned()) << "opening the window enters the player";
    // The stored state is read as well as the object: the entry must be written when the window
    // opens, not at some later save.
    EXPECT_TRUE(Has(StoredEvent(), R"("runned":true)")) << StoredEvent();
    EXPECT_TRUE(ReadsAbout(EventWindow()->TimerLabel().Text(), std::chrono::seconds(3723)))
        << EventWindow()->TimerLabel().Text();
    // ReadsAbout compares with the game's own formatter, so this literal prefix checks the format
    // itself. The last digit stays open because 1:02:03 to 1:02:01 are all accepted.
    EXPECT_TRUE(EventWindow()->TimerLabel().Text().starts_with("1:02:0"));
    MoveClockTo(Processing - 600);
    // Slightly more than a second of running gives the open window time to refresh its label from
    // the moved clock.
    app->GetRuntime().RunFor(1.05);
    EXPECT_TRUE(ReadsAbout(EventWindow()->TimerLabel().Text(), std::chrono::seconds(600)))
        << EventWindow()->TimerLabel().Text();

    // The submit button only closes it.
    Click(std::string(Windows) + "StarTournamentEventWindow/SubmitButton");
    EXPECT_EQ(EventWindow(), nullptr);
    // Still the one push from the opening: closing by the submit button leads to no further
    // window.
    EXPECT_EQ(pushes.size(), 1u);

    // A second opening finds the player entered and asks for nothing; the rules replace it.
    ClickButton();
    ASSERT_NE(EventWindow(), nullptr);
    EXPECT_EQ(starts, 1);
    Click(std::string(Windows) + "StarTournamentEventWindow/InfoButton");
    EXPECT_EQ(pushes.back(), WindowType<StarTournamentInfoWindow>());
    EXPECT_NE(InfoWindow(), nullptr);
    // The stack holds the rules alone, which shows that they took the invitation's place and do
    // not lie on top of it.
    EXPECT_EQ(Stack(), (std::vector<WindowTypeKey>{WindowType<StarTournamentInfoWindow>()}));
    Click(std::string(Windows) + "StarTournamentInfoWindow");
    // The tap launched the player's level; the invitation does not come back.
    EXPECT_EQ(Stack(), (std::vector<WindowTypeKey>{WindowType<Game::LaunchLevelWindow>()}));
    // Either outcome counts as gone: the window no longer exists, or its node is kept but
    // inactive.
    EXPECT_TRUE(EventWindow() == nullptr || !EventWindow()->GetNode().ActiveInHierarchy());
}

TEST_F(StarTournamentWindows, TheScoringWindowCountsDownToTheResultsAndClosesWhenTheyBegin) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    tournament->SetRunned(true);
    // The score is set to the threshold itself, so reaching it exactly must be enough to qualify.
    tournament->UserScore = tournament->Settings.QualificationScore;  // a qualified player stays in
    MoveClockTo(Rewarding - 2);
    app->GetRuntime().RunFor(1.05);
    CountStarts();
    // The clock is set a second time because the run before it, needed for the tournament to reach
    // its scoring stage, used up about one of the two seconds the timer should show.
    MoveClockTo(Rewarding - 2);
    ClickButton();
    ASSERT_NE(ScoringWindow(), nullptr);
    EXPECT_EQ(pushes.back(), WindowType<StarTournamentScoringWindow>());
    EXPECT_TRUE(ReadsAbout(ScoringWindow()->TimerLabel().Text(), std::chrono::seconds(2)))
        << ScoringWindow()->TimerLabel().Text();
    // The player was entered by hand above, and opening the scoring window must not ask for a
    // start.
    EXPECT_EQ(starts, 0);
    // The clock stands at the first moment of the reward stage, so the boundary itself already
    // counts as that stage.
    MoveClockTo(Rewarding);
    app->GetRuntime().RunFor(1.5);
    EXPECT_EQ(ScoringWindow(), nullptr) << "closed at the first tick of the reward stage";
}

TEST_F(StarTournamentWindows, ATapOnTheRulesLaunchesTheCurrentLevelOnlyWithinTheMap) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    // A launch is seen through its prefetch request, which carries the level's id.
    std::vector<int> launched;
    Engine::Connection prefetches = Lobby().Resolve<Game::PrefetchLevelDataSignal>()->Subscribe(
        [&](const Game::PrefetchOptions& options) { launched.push_back(options.Id); }, 100);
    // Pushed by signal and not through the lobby's button, so the rules open without the
    // invitation and without entering the player.
    Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<StarTournamentInfoWindow>(), WindowOptions::Empty());
    app->GetRuntime().RunFor(0.6);
    ASSERT_NE(InfoWindow(), nullptr);
    // The limit is read from the window, so the test holds when the map grows by whole locations:
    // 45 would pass, 46 would not.
    const int maxLevel = InfoWindow()->MaxLevel();
    ASSERT_GT(maxLevel, 0);
    EXPECT_EQ(maxLevel % 15, 0) << "whole locations of 15 levels";

    player->Level = maxLevel + 1;
    Click(std::string(Windows) + "StarTournamentInfoWindow");
    EXPECT_EQ(InfoWindow(), nullptr) << "a tap anywhere closes it";
    EXPECT_TRUE(launched.empty()) << "past the map: no level";

    // The last level of the map is still allowed; together with `maxLevel + 1` above this pins
    // both sides of the limit.
    player->Level = maxLevel;
    Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<StarTournamentInfoWindow>(), WindowOptions::Empty());
    app->GetRuntime().RunFor(0.6);
    ASSERT_NE(InfoWindow(), nullptr);
    ASSERT_TRUE(app->Events().Click(std::string(Windows) + "StarTournamentInfoWindow"));
    app->GetRuntime().RunFrames(1);
    // Comparing the whole list also rules out a second request for the same tap.
    EXPECT_EQ(launched, (std::vector<int>{maxLevel}));
}

TEST_F(StarTournamentWindows, WithoutARunningTournamentTheWindowsKeepTheirTextsAndEnterNobody) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    // The tournament ends here, so the pointer is not used again in this test.
    manager->FinishEvent(*tournament);
    app->GetRuntime().RunFrames(2);
    CountStarts();
    for (WindowTypeKey type : {WindowType<StarTournamentEventWindow>(), WindowType<StarTournamentScoringWindow>()}) {
        Lobby().Resolve<PushWindowSignal>()->Fire(type, WindowOptions::Empty());
        // Long enough for a countdown to have written its text, which makes the empty label below
        // meaningful.
        app->GetRuntime().RunFor(1.5);
        Engine::Node* window = Window(type.Name());
        ASSERT_NE(window, nullptr) << type.Name();
        EXPECT_EQ(window->Find("Content/TimerPlate/Timer")->GetComponent<UI::Label>()->Text(), "") << type.Name();
        // The key names no type, so the same line closes either window before the next one is
        // pushed.
        Lobby().Resolve<PopWindowSignal>()->Fire(WindowTypeKey{});
        app->GetRuntime().RunFor(0.6);
    }
    EXPECT_EQ(starts, 0);
}

// The whole tournament as a player meets it: the invitation enters them, the entry outlives a restart, won
// levels pay their stars, and the scoring window stands between the playing stage and the results.
TEST_F(StarTournamentWindows, APlayerJoinsKeepsTheEntryOverARestartScoresAndWaitsForTheResults) {
    Enter();
    ASSERT_NE(tournament, nullptr);
    ClickButton();
    ASSERT_NE(EventWindow(), nullptr);
    ASSERT_TRUE(tournament->Runned());
    Click(std::string(Windows) + "StarTournamentEventWindow/SubmitButton");

    Restart(Jan10 + 7200);
    ASSERT_NE(tournament, nullptr);
    // The flag can no longer come from the object that was entered before the restart, so it must
    // have been read back from storage.
    EXPECT_TRUE(tournament->Runned()) << "the entry is stored";
    EXPECT_EQ(tournament->UserScore, 0);

    // A hard level won with three stars pays six: enough to qualify.
    auto level = MakeLevel(player->Level);
    level->Hard = true;
    // The level is started through the lobby's own signal, so the scene change runs as it does in
    // play.
    Lobby().Resolve<Game::SwitchToGameSignal>()->Fire(*OptionsFor(level));
    app->GetRuntime().RunFor(2.5);
    ASSERT_TRUE(Loaded("Game"));
    Inject::Container& game = ContainerOf(*app, "Game");
    // The wave number has to be set before the win is fired, because the stars are worked out from
    // it.
    game.Resolve<Game::Game>()->CurrentWaweNumber = 3;
    game.Resolve<Game::CompleteLevelSignal>()->Fire();
    // The level held no stars before, so the gain is 3 - 0 = 3, doubled to 6 for a hard level.
    EXPECT_EQ(tournament->LastLevelScore, 6);
    EXPECT_EQ(tournament->UserScore, 6);
    EXPECT_TRUE(tournament->QualificationPassed());
    EXPECT_TRUE(Has(StoredEvent(), R"("user_score":6)")) << StoredEvent();
    // Back to the lobby as the player goes: through the win's window, which pauses the game.
    app->GetRuntime().RunFor(1.0);
    ASSERT_TRUE(app->Events().Click(std::string(Windows) + "CompleteLevelWindow/Content/SubmitButton"));
    // Waits until the lobby is there and the game scene is gone, as both can be loaded during the
    // change. The cap turns a stuck change into a failed assertion, not an endless loop. The
    // `game` reference is not used past this point.
    for (int i = 0; i < 2000 && !(Loaded("Lobby") && !Loaded("Game")); ++i) app->GetRuntime().RunFrames(1);
    ASSERT_TRUE(Loaded("Lobby"));
    app->GetRuntime().RunFor(2.0);  // the button's charging
    Listen();
    // The lobby's start synchronised the points with the backend.
    for (int i = 0; i < 500 && backend.Bodies(EventsBackend::Publish).empty(); ++i) Frame();
    const auto published = backend.Bodies(EventsBackend::Publish);
    ASSERT_FALSE(published.empty());
    EXPECT_TRUE(Has(published.back(), R"("event_id":401)") && Has(published.back(), R"("result":6)"))
        << published.back();

    MoveClockTo(Processing + 10);
    app->GetRuntime().RunFor(1.05);
    // Compares the pointers: the same tournament object must go on into the scoring stage.
    ASSERT_EQ(manager->GetEvent<Events::StarTournamentEvent>(), tournament) << "a qualified player stays in";
    ClickButton();
    ASSERT_NE(ScoringWindow(), nullptr);
    EXPECT_EQ(pushes.back(), WindowType<StarTournamentScoringWindow>());
    MoveClockTo(Rewarding);
    app->GetRuntime().RunFor(1.5);
    EXPECT_EQ(ScoringWindow(), nullptr);
    EXPECT_EQ(tournament->Stage(), Events::RankedEventStage::Rewarding);
}

// TIDEWELL_LOBBY_PNGS names the folder the pictures are kept in; without it, they go to the run's folder.
class StarTournamentWindowPictures : public StarTournamentWindows {
protected:
    // Set in the constructor, which runs before SetUp and the test body, so the target is chosen
    // before the application is needed. A screenshot requires something to be rendered.
    StarTournamentWindowPictures() { target = Render::RenderTarget::Offscreen; }
    // Loading the file back proves that a readable image was written; its pixels are not compared
    // with anything. A failed assertion leaves this helper, not the calling test.
    void Save(const std::string& name) {
        const char* kept = std::getenv("TIDEWELL_LOBBY_PNGS");
        // A variable that is set but empty counts as not set.
        const fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        const fs::path png = folder / name;
        ASSERT_TRUE(app->SaveScreenshot(png));
        auto saved = Render::Image::Load(png);
        ASSERT_TRUE(saved);
    }
};

TEST_F(StarTournamentWindowPictures, TheInvitationTheRulesAndTheScoring) {
    Enter(Processing - 3723);
    ASSERT_NE(tournament, nullptr);
    ClickButton();
    ASSERT_NE(EventWindow(), nullptr);
    Save("star-tournament-event-window.png");
    Click(std::string(Windows) + "StarTournamentEventWindow/InfoButton");
    app->GetRuntime().RunFor(2.5);  // the steps slide in
    ASSERT_NE(InfoWindow(), nullptr);
    Save("star-tournament-info-window.png");
    Click(std::string(Windows) + "StarTournamentInfoWindow");
    // Without this pop the launch window would still be open when the button is clicked for the
    // scoring window.
    Lobby().Resolve<PopWindowSignal>()->Fire(WindowTypeKey{});  // the launched level's window
    app->GetRuntime().RunFor(0.6);

    tournament->UserScore = tournament->Settings.QualificationScore;
    // 5400 seconds before the results, so the picture shows a timer of an hour and a half.
    MoveClockTo(Rewarding - 5400);
    app->GetRuntime().RunFor(1.05);
    ClickButton();
    ASSERT_NE(ScoringWindow(), nullptr);
    Save("star-tournament-scoring-window.png");
}

}  // namespace
}  // namespace Tidewell::Testing
