/*
 * Checks the lobby's small windows: the rate-us request and what it records on the player, the
 * support and Facebook notices, and a dialog with text supplied by its caller. Most tests push one
 * window into the fixture's scene, let it settle, press a button by path, then compare the
 * player's fields, the save count and whether the node is gone. The last test starts the whole
 * application instead and opens the windows one after another in the real lobby.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BooksWindowFixture.h"
#include "core/Social/FacebookSignals.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/Hub/DialogWindow.h"
#include "lobby/Windows/FacebookFailWindow.h"
#include "lobby/Windows/RateUsWindow.h"
#include "lobby/Windows/SupportWindow.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell {
namespace {

using Testing::LobbyFixture;

// Starts each test with a cadence of 5, a remainder of 0, a minimum level of 10 and the request
// still allowed. A test that needs other values sets them before it opens the window.
class NoticeWindows : public Testing::BooksWindowFixture {
protected:
    static constexpr const char* RateUs = "/UI/WindowsManager/RateUsWindow";

    NoticeWindows() {
        settings.RateUsMinLevel = 10;
        settings.RateUsShowFrequency = 5;
        settings.RateUsShowTimes = 0;
        player->ShowRateUsDialog = true;
    }

    // The level is set before the push because the window records it while opening. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void OpenRateUs(int level) {
        player->Level = level;
        Push<Meta::RateUsWindow>();
        Settle();
        ASSERT_TRUE(Shown(RateUs));
    }
};

TEST_F(NoticeWindows, OpeningRateUsRecordsTheLevelAndSavesBeforeAnyPress) {
    // An older level is stored first, so the 20 read below can only come from this opening.
    player->LastLevelShowRateUs = 10;
    OpenRateUs(20);
    EXPECT_EQ(player->LastLevelShowRateUs, 20);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(player->ShowRateUsDialog);
    EXPECT_FALSE(player->RateUsDialogExist()) << "not asked twice at one level";
}

TEST_F(NoticeWindows, RateOpensTheStorePageStopsTheRequestsSavesAndCloses) {
    OpenRateUs(20);
    // Opening has already saved once; from zero, the count holds just the saves caused by the
    // press.
    saves = 0;
    Click(std::string(RateUs) + "/Content/Buttons/RateButton");
    Settle();
    // The page is opened through a child process, so its arguments are read only after it has
    // ended.
    opener.WaitForChildren();
    const std::string page =
        "market://details?id=" + app->Project().GetContainer()->Resolve<Engine::Device>()->Identifier();
    EXPECT_EQ(standIn.Arguments(), (std::vector<std::string>{"1", "[" + page + "]"}));
    EXPECT_FALSE(player->ShowRateUsDialog);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Find(RateUs), nullptr);
}

TEST_F(NoticeWindows, DislikeStopsTheRequestsOnlyWhereTheCadencesRemainderIsTheShowTimes) {
    // The request stops when level % frequency equals showTimes: 20 % 5 = 0 matches 0 but not 2,
    // 22 % 5 = 2 matches 2, and 23 % 5 = 3 does not match 0.
    struct Case {
        int frequency, showTimes, level;
        bool stops;
    };
    // A frequency of 0 is no cadence: nothing to divide by, nothing stops.
    for (const Case& c : std::vector<Case>{
             {5, 0, 20, true}, {5, 2, 20, false}, {5, 2, 22, true}, {5, 0, 23, false}, {0, 0, 20, false}}) {
        SCOPED_TRACE(std::to_string(c.frequency) + "/" + std::to_string(c.showTimes) + " at level " +
                     std::to_string(c.level));
        settings.RateUsShowFrequency = c.frequency;
        settings.RateUsShowTimes = c.showTimes;
        // Restored each round, as a case that stops the requests leaves it false.
        player->ShowRateUsDialog = true;
        OpenRateUs(c.level);
        saves = 0;
        Click(std::string(RateUs) + "/Content/Buttons/DislikeButton");
        Settle();
        EXPECT_EQ(player->ShowRateUsDialog, !c.stops);
        // Unlike the rate button, dislike changes the flag without saving the profile itself.
        EXPECT_EQ(saves, 0) << "saved with the next save";
        EXPECT_EQ(Find(RateUs), nullptr);
    }
    // Checked once after the loop, so it covers the presses of all the cases.
    EXPECT_FALSE(standIn.Ran()) << "no store page";
}

TEST_F(NoticeWindows, TheSupportNoticesOkCloses) {
    Push<Meta::SupportWindow>();
    Settle();
    ASSERT_TRUE(Shown("/UI/WindowsManager/SupportWindow"));
    Click("/UI/WindowsManager/SupportWindow/Content/OkButton");
    Settle();
    EXPECT_EQ(Find("/UI/WindowsManager/SupportWindow"), nullptr);
}

TEST_F(NoticeWindows, TheFacebookFailButtonOnlyCloses) {
    int logins = 0;
    // The button is called AgainButton, so the test listens for the login signal to show that a
    // press does not try again.
    Engine::Connection login = Scene().Resolve<LogInUsingFacebookSignal>()->Subscribe([&logins] { ++logins; });
    Push<Meta::FacebookFailWindow>();
    Settle();
    ASSERT_TRUE(Shown("/UI/WindowsManager/FacebookFailWindow"));
    Click("/UI/WindowsManager/FacebookFailWindow/Content/AgainButton");
    Settle();
    EXPECT_EQ(Find("/UI/WindowsManager/FacebookFailWindow"), nullptr);
    EXPECT_EQ(logins, 0) << "no second login";
    // No reset is needed before this: opening this window does not save, as opening rate-us does.
    EXPECT_EQ(saves, 0);
}

TEST_F(NoticeWindows, TheDialogSaysItsMessageAsGivenAndNeedsItsOwnOptions) {
    auto options = std::make_shared<Meta::DialogWindowOptions>();
    // The braces look like a format placeholder and must reach the label untouched.
    options->Message = "Come back when you have {0} coins!";
    Push<Meta::DialogWindow>(options);
    Settle();
    EXPECT_EQ(Text("/UI/WindowsManager/DialogWindow/Content/Speech"), options->Message);

    // A second dialog is built straight from its layout, outside the window manager, so that
    // Initialize can be called by hand with options of the wrong type.
    UI::LayoutResult made = loader->Instantiate("Layouts/Windows/DialogWindow", *Find("/UI"));
    ASSERT_TRUE(made) << made.Error();
    auto* dialog = made.RootComponent<Meta::DialogWindow>();
    EXPECT_THROW(dialog->Initialize(WindowOptions::Empty()), std::logic_error);
}

// The real lobby holds every one of these windows, with what their mediators need.
TEST_F(LobbyFixture, TheLobbyOpensTheBooksAndNoticeWindows) {
    Start();
    // Start runs two seconds but does not check where it ended up, so the scene is asserted before
    // its container is used.
    ASSERT_TRUE(Loaded("Lobby"));
    auto dialog = std::make_shared<Meta::DialogWindowOptions>();
    dialog->Message = "Hello";
    struct Case {
        WindowTypeKey type;
        std::shared_ptr<WindowOptions> options;
        std::string name;
    };
    // The dialog gets options of its own, since empty ones make its Initialize throw.
    const std::vector<Case> cases{
        {WindowType<Meta::PlayerBooksWindow>(), WindowOptions::Empty(), "PlayerBooksWindow"},
        {WindowType<Meta::RateUsWindow>(), WindowOptions::Empty(), "RateUsWindow"},
        {WindowType<Meta::SupportWindow>(), WindowOptions::Empty(), "SupportWindow"},
        {WindowType<Meta::DialogWindow>(), dialog, "DialogWindow"},
        {WindowType<Meta::FacebookFailWindow>(), WindowOptions::Empty(), "FacebookFailWindow"}};
    // Capturing starts once the lobby is up, so only errors logged while the windows open and
    // close are counted.
    Engine::LogCapture errors(Engine::LogLevel::Error);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lobby().Resolve<PushWindowSignal>()->Fire(c.type, c.options);
        Run(0.6);
        Engine::Node* window = app->GetRuntime().Scenes().Find("/UI/WindowsManager/" + c.name);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->ActiveInHierarchy());
        // Popped before the next push, so the windows do not pile up over one another.
        Lobby().Resolve<PopWindowSignal>()->Fire(c.type);
        Run(0.6);
    }
    // The message is evaluated only when the check fails, and then there is at least one line; a
    // passing run does not call front() on an empty list.
    EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
}

}  // namespace
}  // namespace Tidewell
