/*
 * Clicks through the exit window and the level's folding menu and checks what each press sets off
 * in the rest of the game. Exit window tests push the window directly, while menu tests place the
 * menu from its layout and reach the exit through its buttons. Effects are read from the fixture's
 * records of pauses, pushes, completions and returns to the lobby, and from three counters fed by
 * signals. Those records pile up within a test, so a test that repeats an action clears what it
 * compares.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "LevelWindowsFixture.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/ViewState.h"
#include "game_ui/ExitLevelWindow.h"
#include "game_ui/ExitLevelWindowOptions.h"
#include "game_ui/MenuView.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell {
namespace {

const std::string Exit = "/UI/WindowsManager/ExitLevelWindow";
const std::string Menu = "/UI/MenuView";

class ExitAndMenu : public Testing::LevelWindowsFixture {
protected:
    // The base must be set up first, as the signals are resolved from its scene. The counters see
    // only what is fired after this point.
    void SetUp() override {
        LevelWindowsFixture::SetUp();
        Inject::Container& scene = Scene();
        _counts.Add(scene.Resolve<Audio::ToggleEffectsStateSignal>()->Subscribe([this] { ++effectsToggles; }));
        _counts.Add(scene.Resolve<Audio::ToggleMusicStateSignal>()->Subscribe([this] { ++musicToggles; }));
        _counts.Add(scene.Resolve<Game::DeactivateBoosterSignal>()->Subscribe([this] { ++disarms; }));
    }
    // Disconnects before the base tear-down, because the handlers hold a pointer to this object.
    void TearDown() override {
        _counts.Clear();
        LevelWindowsFixture::TearDown();
    }

    // Options as a paused request for the exit window, with Fixed left at its default, which is
    // what lets a backdrop press close the window.
    std::shared_ptr<Game::ExitLevelWindowOptions> Asked() {
        auto options = std::make_shared<Game::ExitLevelWindowOptions>();
        options->WithPause = true;
        options->GameplayMusicId = "gameplay_music";
        return options;
    }
    // Forgets the push it has just made, so that later checks on pushes see only new ones. The
    // pauses record is kept: opening has already added its true there.
    void OpenExit() {
        Push<Game::ExitLevelWindow>(Asked());
        Settle();
        pushes.clear();
    }
    // The level's menu under the interface canvas, injected by the scene.
    Game::MenuView& PlaceMenu() {
        UI::InstantiateOptions options;
        // Injection runs before the nodes are activated, so the menu's components have their
        // dependencies by the time they start up.
        options.beforeActivate = [this](Engine::Node& root) { Inject::InjectNode(Scene(), root); };
        UI::LayoutResult made = loader->Instantiate("Layouts/Game/MenuView", *Find("/UI"), options);
        // An EXPECT, since gtest's ASSERT macros return without a value and can't be used in a
        // function that returns a reference.
        EXPECT_TRUE(made) << made.Error();
        app->GetRuntime().RunFrames(2);
        return *made.RootComponent<Game::MenuView>();
    }
    // Expects a folded menu: the first click unfolds it and brings up the exit button. The exit
    // press folds it again, so the helper can be called repeatedly.
    void PressExitInTheMenu() {
        Click(Menu + "/MainButton");
        Click(Menu + "/Content/ExitButton");
        Settle();
    }

    int effectsToggles = 0;
    int musicToggles = 0;
    int disarms = 0;

private:
    Engine::ConnectionSet _counts;
};

// The pause record tells the order: true is there once the window is open, and false is added only
// after it has been closed.
TEST_F(ExitAndMenu, ExitWindowShowsTheWavesAndPausesFromRegisterToRemoval) {
    OpenExit();
    EXPECT_EQ(Text(Exit + "/Content/Waves"), "Waves: 3/10");
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    Click(Exit + "/Content/Buttons/SubmitButton");  // play on
    Settle();
    EXPECT_TRUE(Manager().StackTypes().empty());
    EXPECT_TRUE(lobby.empty());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(ExitAndMenu, ExitWindowExitButtonLeavesWithoutRewards) {
    // The player's level, 20, differs from the level before, 7, so LevelUp would have grounds to
    // be true. Leaving through the exit button must still report no win, no level-up and no
    // currency.
    player->Level = 20;
    game->PlayerPrevLevel = 7;
    OpenExit();
    Click(Exit + "/Content/Buttons/ExitButton");
    Settle();
    ASSERT_EQ(lobby.size(), 1u);
    EXPECT_EQ(lobby[0].LevelType, Game::LevelType::Raccoon);
    EXPECT_FALSE(lobby[0].Win);
    EXPECT_FALSE(lobby[0].LevelUp);
    EXPECT_FALSE(lobby[0].InstantExit);
    EXPECT_EQ(lobby[0].SoftCurrencyReward, 0);
    EXPECT_TRUE(Manager().StackTypes().empty());
}

// Opens the window anew for each of the three signals. Closing this way is not leaving, so the
// lobby record must still be empty after all passes.
TEST_F(ExitAndMenu, ExitWindowClosesOnEveryTutorialChange) {
    Inject::Container& scene = Scene();
    const std::vector<std::function<void()>> changes{
        [&] { scene.Resolve<TutorialStartedSignal>()->Fire(); },
        [&] { scene.Resolve<TutorialFinishedSignal>()->Fire(); },
        [&] { scene.Resolve<Game::GameTutorialShowSignal>()->Fire(Game::GameTutorialOptions{}); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        OpenExit();
        changes[i]();
        Settle();
        EXPECT_TRUE(Manager().StackTypes().empty());
    }
    EXPECT_TRUE(lobby.empty());
}

// Has the same result as the play-on button: the window goes, the pause is lifted and no return to
// the lobby is asked for.
TEST_F(ExitAndMenu, ExitWindowIsNotFixedABackdropPressKeepsThePlayerInTheLevel) {
    OpenExit();
    ClickBackdrop();
    Settle();
    EXPECT_TRUE(Manager().StackTypes().empty());
    EXPECT_TRUE(lobby.empty());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

// The cases overlap on purpose to fix the order of the checks. Wave 5 in an opened level does
// nothing during a tutorial, and the same wave before opening leaves at once, so the tutorial
// comes first and the opened flag counts before the wave. Between waves 2 and 3 the outcome
// changes from asking to completing.
TEST_F(ExitAndMenu, TheMenuExitTakesTheFirstCaseThatHolds) {
    struct Case {
        const char* name;
        bool tutorial, opened;
        int wave;
        // What happens: nothing, the level completes, the exit window opens, or the lobby at once.
        enum { Nothing, Completes, Asks, Leaves } outcome;
    };
    const std::vector<Case> cases{
        {"during a tutorial", true, true, 5, Case::Nothing},
        {"past the one-star wave", false, true, 3, Case::Completes},
        {"opened, before the one-star wave", false, true, 2, Case::Asks},
        {"before the level opened", false, false, 0, Case::Leaves},
        {"before the level opened, however far the waves", false, false, 5, Case::Leaves},
    };
    PlaceMenu();
    // A name of its own, so the options check below proves that the current music id is handed on
    // to the exit window.
    game->CurrentGameplayMusicId = "level_music_2";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One scene and one menu serve all cases, so the records are emptied before each press.
        lobby.clear();
        pushes.clear();
        completes = 0;
        State().TutorialInProgress = c.tutorial;
        game->Opened = c.opened;
        game->CurrentWaweNumber = c.wave;
        PressExitInTheMenu();
        EXPECT_EQ(completes, c.outcome == Case::Completes ? 1 : 0);
        if (c.outcome == Case::Asks) {
            ASSERT_EQ(pushes.size(), 1u);
            EXPECT_EQ(pushes[0].type, "ExitLevelWindow");
            auto options = std::dynamic_pointer_cast<Game::ExitLevelWindowOptions>(pushes[0].options);
            ASSERT_NE(options, nullptr);
            EXPECT_FALSE(options->Fixed);
            EXPECT_TRUE(options->WithPause);
            EXPECT_EQ(options->GameplayMusicId, "level_music_2");
            EXPECT_EQ(StackNames(), (std::vector<std::string>{"ExitLevelWindow"}));
            // Takes the exit window off again, or it would lie over the menu in the next case.
            PopTop();
            Settle();
        } else {
            EXPECT_TRUE(pushes.empty());
        }
        if (c.outcome == Case::Leaves) {
            ASSERT_EQ(lobby.size(), 1u);
            EXPECT_TRUE(lobby[0].InstantExit);
            EXPECT_EQ(lobby[0].LevelType, Game::LevelType::Raccoon);
            EXPECT_FALSE(lobby[0].Win);
        } else {
            EXPECT_TRUE(lobby.empty());
        }
    }
}

// Both presses fire the disarm signal, the folding one as well as the unfolding one, so the
// counter reaches 2.
TEST_F(ExitAndMenu, MenuMainButtonFoldsAndUnfoldsAndDisarmsTheBooster) {
    Game::MenuView& menu = PlaceMenu();
    EXPECT_FALSE(menu.Opened());
    EXPECT_FALSE(Active(Menu + "/Content"));
    Click(Menu + "/MainButton");
    EXPECT_TRUE(menu.Opened());
    EXPECT_TRUE(Active(Menu + "/Content"));
    EXPECT_EQ(disarms, 1);
    Click(Menu + "/MainButton");
    EXPECT_FALSE(menu.Opened());
    EXPECT_EQ(disarms, 2);
}

TEST_F(ExitAndMenu, MenuFoldsOnAPressOutsideItsPlateAndOnTutorials) {
    Game::MenuView& menu = PlaceMenu();
    Click(Menu + "/MainButton");
    ASSERT_TRUE(menu.Opened());
    // Only the pointer going down is sent, which shows that the menu folds on the press and not on
    // the release. The release follows so that the next click starts with no pointer held.
    app->Graphics().GetInput().InjectPointerDown({100, 900});
    app->GetRuntime().RunFrames(2);
    EXPECT_FALSE(menu.Opened());
    app->Graphics().GetInput().InjectPointerUp({100, 900});
    app->GetRuntime().RunFrames(1);

    Click(Menu + "/MainButton");
    ASSERT_TRUE(menu.Opened());
    // The test runs no frames between the signal and the check, so the fold has to happen while
    // the signal is handled.
    Scene().Resolve<TutorialStartedSignal>()->Fire();
    EXPECT_FALSE(menu.Opened());
}

TEST_F(ExitAndMenu, MenuExitButtonIsHiddenWhileFoldedAndFoldsTheMenu) {
    Game::MenuView& menu = PlaceMenu();
    EXPECT_FALSE(Active(Menu + "/Content/ExitButton"));
    int exits = 0;
    Engine::Connection counting = menu.ExitButtonClicked.Add([&] { ++exits; });
    Click(Menu + "/MainButton");
    Click(Menu + "/Content/ExitButton");
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(menu.Opened());  // the exit folds it
}

// The buttons only ask for a toggle, and the marks follow the state signals: true shows Off, false
// shows On. The two are checked apart, with no real sound state between them.
TEST_F(ExitAndMenu, MenuSoundSwitchesToggleAndFollowTheMuteState) {
    PlaceMenu();
    Click(Menu + "/MainButton");
    Click(Menu + "/Content/EffectsButton");
    Click(Menu + "/Content/MusicButton");
    Click(Menu + "/Content/MusicButton");
    EXPECT_EQ(effectsToggles, 1);
    EXPECT_EQ(musicToggles, 2);
    Scene().Resolve<EffectsStateUpdateSignal>()->Fire(true);
    EXPECT_FALSE(Active(Menu + "/Content/EffectsButton/On"));
    EXPECT_TRUE(Active(Menu + "/Content/EffectsButton/Off"));
    Scene().Resolve<MusicStateUpdateSignal>()->Fire(false);
    EXPECT_TRUE(Active(Menu + "/Content/MusicButton/On"));
    EXPECT_FALSE(Active(Menu + "/Content/MusicButton/Off"));
}

TEST_F(ExitAndMenu, EveryFoldByThePlayerIsCountedWithTheComingMove) {
    auto analytics = app->Project().GetContainer()->Resolve<TWSAnalytics::TWSAnalyticsEvents>();
    ASSERT_NE(analytics, nullptr);
    // Turns each queued click event into a short line of subtype, level and amount, such as
    // "settings_click 7 5". Rows of other kinds don't match and are skipped.
    auto clicks = [&] {
        std::vector<std::string> found;
        // Needs the fields in the order type, subtype, level, amount within one line, with other
        // fields allowed between them. A change in how the row is written out can empty the
        // result.
        const std::regex click(
            R"re("type"\s*:\s*"click_event".*"subtype"\s*:\s*"(\w+)".*"level"\s*:\s*(\d+).*"amount"\s*:\s*(\d+))re");
        for (const Analytics::EventDataRow& row : analytics->QueuedRows()) {
            std::smatch match;
            if (std::regex_search(row.SerializedDictionary, match, click))
                found.push_back(match[1].str() + " " + match[2].str() + " " + match[3].str());
        }
        return found;
    };
    // Clicks queued before the test are counted here and cut from the front later, which relies on
    // the queue only growing in between.
    const std::size_t before = clicks().size();
    PlaceMenu();
    game->MadeMoves = 4;
    Click(Menu + "/MainButton");                       // unfold
    Click(Menu + "/Content/EffectsButton");            // a sound click
    Scene().Resolve<TutorialStartedSignal>()->Fire();  // folds, not counted
    Click(Menu + "/MainButton");                       // unfold again
    Click(Menu + "/Content/MusicButton");
    Click(Menu + "/MainButton");  // fold
    std::vector<std::string> found = clicks();
    found.erase(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(before));
    // The amount is the coming move: 4 made gives 5. Three presses of the main button give three
    // settings_click rows, whether they fold or unfold, and the tutorial's fold leaves no row.
    EXPECT_EQ(found, (std::vector<std::string>{"settings_click 7 5", "sound_click 7 5", "settings_click 7 5",
                                               "music_click 7 5", "settings_click 7 5"}));
}

}  // namespace
}  // namespace Tidewell
