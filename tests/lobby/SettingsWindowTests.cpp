/*
 * Presses the settings window's buttons and checks what each press leaves behind: mute flags,
 * stored preferences, mails, recorded opener arguments, pushed windows and the clipboard. Paths
 * given to Press, Shown and Text begin at the window's name, while Click takes the full path from
 * the root. Most cases run on a fixture for the profile windows; the last one starts a whole lobby
 * and opens three windows there through the push and pop signals. Settle or a timed run follows
 * each window change that later steps depend on.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "ProfileWindowsFixture.h"
#include "core/Localization/LocalizationService.h"
#include "core/Widgets/Tooltips/Tooltip.h"
#include "lobby/Windows/EditProfileWindow.h"
#include "lobby/Windows/LocaleWindow.h"
#include "lobby/Windows/SettingsWindow.h"
#include "platform/render/Renderer.h"

namespace Tidewell {
namespace {

using Meta::SettingsWindow;

class SettingsWindowCase : public Testing::ProfileWindowsFixture {};

TEST_F(SettingsWindowCase, SoundSwitchesShowTheMuteFlagAndFlipItThroughTheirCommands) {
    // Member function pointers let one loop body serve both switches. The key names the preference
    // that has to hold the flag as 0 or 1.
    struct Case {
        const char* button;
        const char* key;
        bool (Audio::IAudioPlayer::*muted)() const;
        void (Audio::IAudioPlayer::*mute)(bool);
    };
    for (const Case& c :
         {Case{"Effects", "effectsMute", &Audio::IAudioPlayer::MuteEffects, &Audio::IAudioPlayer::SetMuteEffects},
          Case{"Music", "musicMute", &Audio::IAudioPlayer::MuteMusic, &Audio::IAudioPlayer::SetMuteMusic}}) {
        SCOPED_TRACE(c.button);
        (Audio().*c.mute)(true);
        // The flag is set before the window opens, so the icons checked next come from opening the
        // window and not from a press.
        Open<SettingsWindow>();
        const std::string button = std::string("SettingsWindow/Content/Sound/") + c.button;
        EXPECT_TRUE(Shown(button + "/DisableIcon"));
        EXPECT_FALSE(Shown(button + "/EnableIcon"));

        Press(button);
        EXPECT_FALSE((Audio().*c.muted)());
        EXPECT_TRUE(Shown(button + "/EnableIcon"));
        EXPECT_FALSE(Shown(button + "/DisableIcon"));
        // The fallback of -1 tells a key that was not written from a stored 0, which would look
        // the same with a fallback of 0.
        EXPECT_EQ(StoredPreferences()->GetInt(c.key, -1), 0);

        Press(button);
        EXPECT_TRUE((Audio().*c.muted)());
        EXPECT_TRUE(Shown(button + "/DisableIcon"));
        EXPECT_EQ(StoredPreferences()->GetInt(c.key, -1), 1);
        // The window is closed and left to settle so that the next round opens a new one with the
        // other flag already set.
        Pop<SettingsWindow>();
        Settle();
    }
}

TEST_F(SettingsWindowCase, ShowsTheIdWithTheVersionTheLanguageInCapitalsAndNeverTheFullScreenSwitch) {
    Open<SettingsWindow>();
    EXPECT_EQ(Text("SettingsWindow/Content/Id/Label"), "ID: ab-12_cd34ef (ver. " + Device().Version() + ")");
    // An empty version would still match the label check above, as "(ver. )", so it is ruled out
    // separately.
    ASSERT_FALSE(Device().Version().empty());
    // The service holds the code in lower case; the capitals belong to the label alone.
    EXPECT_EQ(Scene().Resolve<Localization::LocalizationService>()->Locale(), "en");
    EXPECT_EQ(Text("SettingsWindow/Content/Language/LocaleButton/Code"), "EN");
    EXPECT_TRUE(Shown("SettingsWindow/Content/Links/RateButton"));
    EXPECT_FALSE(Shown("SettingsWindow/Content/Sound/Fullscreen"));
    // Not even once the platform is in full-screen mode.
    app->Graphics().GetRenderer().SetFullscreen(true);
    app->GetRuntime().RunFor(1.2);  // the watcher has looked again
    EXPECT_FALSE(Shown("SettingsWindow/Content/Sound/Fullscreen"));
    app->Graphics().GetRenderer().SetFullscreen(false);

    // A language chosen elsewhere shows before the lobby reloads.
    Scene().Resolve<SwitchLocaleSignal>()->Fire("ru");
    // The signal is fired without the language window, so the label has to follow the signal
    // itself and not a press.
    EXPECT_EQ(Text("SettingsWindow/Content/Language/LocaleButton/Code"), "RU");
}

TEST_F(SettingsWindowCase, SupportMailCarriesTheVersionThenTheIdOnItsSecondLine) {
    Open<SettingsWindow>();
    Press("SettingsWindow/Content/Links/SupportButton");
    // An assertion rather than an expectation, because the lines below index the first mail.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].Email, Settings().SupportEmail);
    // Compared with the settings and with the literal text: the first shows where the address
    // comes from, the second catches a change in the delivered settings.
    EXPECT_EQ(mails[0].Email, "support@tidewell.example");
    EXPECT_EQ(mails[0].Subject, "I have problem with Runeward Tale game!");
    const std::string version = Device().Version();
    EXPECT_EQ(mails[0].Body, "Please do not delete service information below:\n>>Ver- " + version +
                                 " >>DevID- ab-12_cd34ef\nPlease describe your problem below:\n-->");
    // The arguments are read only after the opener's children have finished, since until then the
    // recording may be incomplete.
    app->Opener().WaitForChildren();
    const std::vector<std::string> args = opener.Arguments();
    ASSERT_EQ(args.size(), 2u);
    // Spaces become %20, line breaks %0A, colons %3A and ">" %3E, while hyphens and dots stay. The
    // version is inserted as it is, so this comparison needs a version made only of characters
    // that the encoding leaves alone.
    EXPECT_EQ(args[1],
              "[mailto:support@tidewell.example?subject=I%20have%20problem%20with%20Runeward%20Tale%20game%21"
              "&body=Please%20do%20not%20delete%20service%20information%20below%3A%0A%3E%3EVer-%20" +
                  version +
                  "%20%3E%3EDevID-%20ab-12_cd34ef%0APlease%20describe%20your%20problem%20below%3A"
                  "%0A--%3E]");
    EXPECT_TRUE(Shown("SettingsWindow")) << "the window stays open";
}

TEST_F(SettingsWindowCase, RateOpensTheStorePage) {
    Open<SettingsWindow>();
    Press("SettingsWindow/Content/Links/RateButton");
    app->Opener().WaitForChildren();
    EXPECT_EQ(opener.Arguments(),
              (std::vector<std::string>{"1", "[market://details?id=" + Device().Identifier() + "]"}));
}

TEST_F(SettingsWindowCase, ProfileAndLanguageButtonsOpenTheirWindows) {
    Open<SettingsWindow>();
    Press("SettingsWindow/Content/ProfileButton");
    Settle();
    EXPECT_TRUE(Shown("EditProfileWindow"));
    // Closes the profile window first, so that the settings window is on top again for the next
    // press.
    PopTop();
    Settle();
    Press("SettingsWindow/Content/Language/LocaleButton");
    Settle();
    EXPECT_TRUE(Shown("LocaleWindow"));
    // The list records openings in order and the pop adds no entry, hence three names for three
    // windows.
    EXPECT_EQ(pushes, (std::vector<std::string>{"SettingsWindow", "EditProfileWindow", "LocaleWindow"}));
}

TEST_F(SettingsWindowCase, PressesDuringASwipeAreIgnored) {
    Open<SettingsWindow>();
    // Set after the window is open, so only the presses are affected and not the opening.
    State().SwipeNow = true;
    for (const char* button : {"Sound/Effects", "Sound/Music", "ProfileButton", "Language/LocaleButton",
                               "Links/RateButton", "Links/SupportButton"}) {
        Press(std::string("SettingsWindow/Content/") + button);
    }
    Settle();
    // Both flags start out false here, so a press that got through would show as true.
    EXPECT_FALSE(Audio().MuteEffects());
    EXPECT_FALSE(Audio().MuteMusic());
    EXPECT_TRUE(mails.empty());
    // The one entry is the test's own opening of the settings window.
    EXPECT_EQ(pushes, std::vector<std::string>{"SettingsWindow"});
    EXPECT_FALSE(opener.Ran());
}

TEST_F(SettingsWindowCase, LobbyButtonsOpenTheirWindowsOnlyWhileNothingAnimates) {
    struct Case {
        const char* button;
        const char* window;
    };
    for (const Case& c :
         {Case{"/UI/SettingsView", "SettingsWindow"}, Case{"/UI/ProfileButtonView", "EditProfileWindow"}}) {
        SCOPED_TRACE(c.button);
        // Drops the push recorded in the previous round, which would break the empty check below.
        pushes.clear();
        State().Animate();
        // The same button is clicked before and after Release, so the animation state is the only
        // difference between the refused click and the accepted one.
        Click(c.button);
        EXPECT_TRUE(pushes.empty());
        State().Release();
        Click(c.button);
        EXPECT_EQ(pushes, std::vector<std::string>{c.window});
        Settle();
        PopTop();
        Settle();
    }
}

// The clipboard needs the video system: drawn frames.
class SettingsDrawn : public Testing::ProfileWindowsFixture {
protected:
    // gtest calls SetUp after the constructor, so the flag is in place before any set-up code
    // runs.
    SettingsDrawn() { drawn = true; }
};

TEST_F(SettingsDrawn, CopyPutsTheIdOnTheClipboardEvenDuringASwipeAndASecondPressClosesTheNote) {
    Open<SettingsWindow>();
    State().SwipeNow = true;
    // Emptied first, so that text left on the clipboard earlier cannot pass for the copied id.
    SDL_SetClipboardText("");
    Press("SettingsWindow/Content/Id/CopyButton");
    // SDL hands over a buffer that the caller must release with SDL_free, so it is kept until the
    // comparison is done.
    char* copied = SDL_GetClipboardText();
    EXPECT_STREQ(copied, "ab-12_cd34ef");
    SDL_free(copied);
    auto* tooltip = Find(std::string(Windows) + "SettingsWindow/Content/Id/CopiedTooltip")->GetComponent<Tooltip>();
    EXPECT_TRUE(tooltip->Opened());
    Press("SettingsWindow/Content/Id/CopyButton");
    EXPECT_FALSE(tooltip->Opened());
    // A third press opens the note again, so that the timed closing below starts from an open one.
    Press("SettingsWindow/Content/Id/CopyButton");
    EXPECT_TRUE(tooltip->Opened());
    app->GetRuntime().RunFor(1.2);
    EXPECT_FALSE(tooltip->Opened()) << "closes itself after a second";
}

}  // namespace
}  // namespace Tidewell

namespace Tidewell {
namespace {

// The real lobby has every service the three windows ask for, and their templates.
class ProfileWindowsInTheLobby : public Testing::LobbyFixture {};

TEST_F(ProfileWindowsInTheLobby, TheLobbyOpensTheSettingsProfileAndLanguageWindows) {
    Start();
    ASSERT_TRUE(Loaded("Lobby"));
    struct Case {
        const char* name;
        WindowTypeKey type;
    };
    // The name finds the node in the scene and the type key selects the window to push, so each
    // pair must belong together.
    for (const Case& c : {Case{"SettingsWindow", WindowType<SettingsWindow>()},
                          Case{"EditProfileWindow", WindowType<Meta::EditProfileWindow>()},
                          Case{"LocaleWindow", WindowType<Meta::LocaleWindow>()}}) {
        SCOPED_TRACE(c.name);
        Lobby().Resolve<PushWindowSignal>()->Fire(c.type, WindowOptions::Empty());
        Run(0.6);
        Engine::Node* node = app->GetRuntime().Scenes().Find(std::string("/UI/WindowsManager/") + c.name);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->ActiveInHierarchy());
        // The key is empty and names no window; the window just opened is the one that has to go.
        Lobby().Resolve<PopWindowSignal>()->Fire(WindowTypeKey{});
        Run(0.6);
        // The node must have left the scene, which is more than being inactive.
        EXPECT_EQ(app->GetRuntime().Scenes().Find(std::string("/UI/WindowsManager/") + c.name), nullptr);
    }
}

}  // namespace
}  // namespace Tidewell
