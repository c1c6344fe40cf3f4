#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Platform/AndroidMinimize.h"
#include "core/Platform/LinkOpener.h"
#include "core/Platform/MailToCommand.h"
#include "core/Platform/NativeDialogManager.h"
#include "core/Platform/PlatformHelper.h"
#include "core/Platform/TrackUsageCommand.h"
#include "core/RoutineRunner/RoutineRunner.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Social/SocialAPIJSBridge.h"
#include "core/Social/SocialAPIManager.h"
#include "platform/dialogs/LocalDialogs.h"
#include "platform/dialogs/UrlOpener.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/Key.h"
#include "tests/core/ProfileClock.h"
#include "tests/platform/dialogs/StandInOpener.h"
#include "tests/support/UiHarness.h"

namespace Tidewell {
namespace {

// The a{0}b case shows that the identifier goes in as plain text: braces in it are not taken for a
// placeholder.
TEST(PlatformHelper, StoreLinkCarriesTheIdentifierAndNothingElse) {
    EXPECT_EQ(PlatformHelper::GetStoreLink("com.tidewell.game"), "market://details?id=com.tidewell.game");
    EXPECT_EQ(PlatformHelper::GetStoreLink("a{0}b"), "market://details?id=a{0}b");
    EXPECT_EQ(PlatformHelper::RemoteSettingsKey("ForcedLevelsUpdate"), "ForcedLevelsUpdate");
}

TEST(PlatformHelper, LinksFollowTheSocialBridgesTypeElseHash) {
    Engine::Runtime runtime(Engine::TimingMode::Virtual);
    auto& bridge = runtime.Scenes().PersistentScene().CreateNode("Bridge").AddComponent<SocialAPIJSBridge>("device");
    SocialAPIManager social(bridge);
    social.Initialize();
    ASSERT_EQ(social.ApiType(), SocialAPIJSBridge::DeviceApiType);

    ApplicationSettings settings;
    EXPECT_EQ(PlatformHelper::GetCommunityLink(settings, &social), "#");  // no entries
    // Type 100 appears twice and the first of the two is expected to win. The web entry stands
    // ahead of both, so taking the head of the list would fail too.
    settings.CommunityLinks = {{3, "https://web.example/community"},
                               {100, "https://device.example/community"},
                               {100, "https://second.example"}};
    // An empty link in the first match gives the hash; the search does not go on to the type 3
    // entry.
    settings.SupportLinks = {{100, ""}, {3, "https://web.example/support"}};
    EXPECT_EQ(PlatformHelper::GetCommunityLink(settings, &social), "https://device.example/community");
    EXPECT_EQ(PlatformHelper::GetSupportLink(settings, &social), "#");  // the first match has no link
    EXPECT_EQ(PlatformHelper::GetCommunityLink(settings, nullptr), "#");
    EXPECT_EQ(PlatformHelper::GetSupportLink(settings, nullptr), "#");
}

// A plus sign has to be escaped, or a reader of form encoding would take it for a space. Text
// outside ASCII is escaped byte by byte from its UTF-8 form, so the first Cyrillic letter becomes
// %D0%9F.
TEST(MailToCommand, TextsAreFormEncodedWithSpacesAsPercentTwenty) {
    struct Case {
        std::string text, escaped;
    };
    for (const Case& c : std::vector<Case>{{"a b", "a%20b"},
                                           {"1+1", "1%2B1"},
                                           {"a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},
                                           {"line\nnext", "line%0Anext"},
                                           {"Привет", "%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82"},
                                           {"v1.4_x-y", "v1.4_x-y"},
                                           {"100%", "100%25"}}) {
        EXPECT_EQ(MailToCommand::EscapeURL(c.text), c.escaped) << c.text;
    }
}

TEST(MailToCommand, OpensOneMailToAddressWithTheDesktopOpener) {
    Dialogs::Testing::StandInOpener standIn;
    Dialogs::UrlOpener opener(standIn.Program());
    LinkOpener links(opener);
    MailToCommand command(links);
    command.Execute({"help@tidewell.example", "Tidewell support", "Version 1.2 + player 7; $(id)"});
    // The arguments are recorded by the program the opener starts, so they are read after the
    // wait. The leading 1 is the argument count, and $(id) must arrive as escaped text inside that
    // one argument.
    opener.WaitForChildren();
    EXPECT_EQ(standIn.Arguments(),
              (std::vector<std::string>{"1",
                                        "[mailto:help@tidewell.example?subject=Tidewell%20support&body=Version%201.2%"
                                        "20%2B%20player%207%3B%20%24%28id%29]"}));
}

// A lobby scene, the shared runner, the profile and the signals the usage timer listens to.
class UsageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The frame rate and time scale are static, so they are set here instead of being left as
        // another test had them.
        Engine::Time::SetTargetFrameRate(10);
        Engine::Time::SetTimeScale(1);
        auto& root = runtime.Scenes().PersistentScene().CreateNode("Project");
        runner =
            std::make_unique<RoutineRunner::RoutineRunner>(root.AddComponent<RoutineRunner::RoutineRunnerBehaviour>());
        for (const char* name : {"Lobby", "Other"}) runtime.Scenes().RegisterScene(name, [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAdditive("Lobby");
        // The step lets the load take effect before the scene is made active. The active scene
        // matters because the timer resumes in the lobby and not elsewhere.
        runtime.Step();
        runtime.Scenes().SetActiveScene("Lobby");
        command = std::make_unique<TrackUsageCommand>(player, switchScene, pause, unpause, *runner);
    }
    void TearDown() override {
        command.reset();
        runner.reset();
    }

    // Members are destroyed in reverse order, so the runtime outlasts what is built on it.
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    std::unique_ptr<RoutineRunner::RoutineRunner> runner;
    ApplicationSettings settings;
    Testing::ProfileClock clock;
    Player player{settings, clock};
    std::shared_ptr<SwitchSceneSignal> switchScene = std::make_shared<SwitchSceneSignal>();
    std::shared_ptr<ApplicationPauseSignal> pause = std::make_shared<ApplicationPauseSignal>();
    std::shared_ptr<ApplicationUnpauseSignal> unpause = std::make_shared<ApplicationUnpauseSignal>();
    std::unique_ptr<TrackUsageCommand> command;
};

TEST_F(UsageFixture, SecondsAndWholeMinutesAreCounted) {
    command->Execute();
    runtime.RunFor(125);
    EXPECT_EQ(player.UsageTimer, 125);
    EXPECT_EQ(player.PureUsage, 2);

    // The second profile goes from 130 to 132 seconds, between the minute marks at 120 and 180, so
    // its 5 stays. Minutes are added as they pass, not worked out again from the total, which
    // would give 2.
    Player earlier(settings, clock);
    earlier.PureUsage = 5;
    earlier.UsageTimer = 130;
    TrackUsageCommand other(earlier, switchScene, pause, unpause, *runner);
    other.Execute();
    runtime.RunFor(2);
    EXPECT_EQ(earlier.UsageTimer, 132);
    EXPECT_EQ(earlier.PureUsage, 5);
}

TEST_F(UsageFixture, BackgroundStopsTheCountAndTheLobbyResumesIt) {
    command->Execute();
    runtime.RunFor(3);
    // The 10 seconds after the pause are left out: 3 before it and 4 after the return make 7.
    pause->Fire();
    runtime.RunFor(10);
    EXPECT_EQ(player.UsageTimer, 3);
    unpause->Fire();
    runtime.RunFor(4);
    EXPECT_EQ(player.UsageTimer, 7);

    // Back from the background in another scene: no count.
    pause->Fire();
    runtime.Scenes().LoadSceneAdditive("Other");
    runtime.Step();
    runtime.Scenes().SetActiveScene("Other");
    unpause->Fire();
    runtime.RunFor(5);
    EXPECT_EQ(player.UsageTimer, 7);
}

TEST_F(UsageFixture, SceneSwitchStopsTheCountUntilTheNextAppearance) {
    command->Execute();
    command->Execute();  // appearing again does not count twice
    runtime.RunFor(2);
    EXPECT_EQ(player.UsageTimer, 2);
    // The switch also ends the listening for unpause, so it takes a new Execute to start the count
    // again, from 2 to 3.
    switchScene->Fire("Game", nullptr, nullptr);
    EXPECT_FALSE(command->Running());
    unpause->Fire();  // no longer listened to
    runtime.RunFor(5);
    EXPECT_EQ(player.UsageTimer, 2);
    command->Execute();
    runtime.RunFor(1);
    EXPECT_EQ(player.UsageTimer, 3);
}

TEST(AndroidMinimize, BackKeySendsTheGameAwayAndNeverQuits) {
    UI::UiHarness ui;
    ui.Root().AddComponent<AndroidMinimize>();
    ui.Step();
    // The count is static and may already be above zero, so the test compares against its earlier
    // value. One press adds one, though two frames are stepped.
    const int before = AndroidMinimize::MoveTaskToBackCount();
    ui.GetGraphics().GetInput().InjectKeyPress(Render::Key::Back);
    ui.Step(2);
    EXPECT_EQ(AndroidMinimize::MoveTaskToBackCount(), before + 1);
    EXPECT_FALSE(ui.GetRuntime().QuitRequested());
}

class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override { NativeDialogManager::UseDialogs(dialogs); }
    // The dialogs are set through a static call and would otherwise stay in use for later tests.
    void TearDown() override { NativeDialogManager::UseDialogs(nullptr); }

    std::shared_ptr<Dialogs::LocalDialogs> dialogs =
        std::make_shared<Dialogs::LocalDialogs>(Dialogs::DialogOutcome::Pending);
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
};

TEST_F(DialogFixture, EachCallbackRunsOnceWithTheButtonsAnswer) {
    NativeDialogManager& manager = NativeDialogManager::Instance();
    EXPECT_EQ(&NativeDialogManager::Instance(), &manager);
    EXPECT_EQ(manager.GetNode().Name(), NativeDialogManager::ObjectName);
    std::vector<std::string> answers;
    manager.ShowDialog("Info", "Text", "OK", false,
                       [&](bool ok) { answers.push_back(ok ? "info ok" : "info cancel"); });
    manager.ShowDialog("Ask", "Text", "Yes", "No", true,
                       [&](bool ok) { answers.push_back(ok ? "ask ok" : "ask cancel"); });
    const auto open = dialogs->OpenDialogs();
    ASSERT_EQ(open.size(), 2u);
    // Resolved in the opposite order to their opening: the callbacks run in the order of the
    // answers, and each must get its own.
    dialogs->Resolve(open[1], false);
    dialogs->Resolve(open[0], true);
    runtime.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"ask cancel", "info ok"}));

    // An id that parses but is no longer open and one that does not parse give different messages,
    // and neither runs a callback.
    Engine::LogCapture log;
    manager.OnDialogClosed(std::to_string(open[0]));  // already answered
    manager.OnDialogCanceled("x7");
    EXPECT_TRUE(log.Contains("Undefined native dialog id:" + std::to_string(open[0])));
    EXPECT_TRUE(log.Contains("Invalid native dialog id: x7"));
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(DialogFixture, AnAnswerAfterTheManagerIsDestroyedReachesNoManager) {
    NativeDialogManager& manager = NativeDialogManager::Instance();
    int answers = 0;
    manager.ShowDialog("Ask", "Text", "Yes", "No", false, [&](bool) { ++answers; });
    const auto open = dialogs->OpenDialogs();
    ASSERT_EQ(open.size(), 1u);
    Engine::Destroy(manager.GetNode());
    // The step carries out the destruction before the answer arrives.
    runtime.Step();
    dialogs->Resolve(open[0], true);
    Engine::LogCapture log;
    dialogs->Pump();
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(log.Lines().empty()) << "not even an unknown id";
}

TEST_F(DialogFixture, SecondManagerRemovesItself) {
    NativeDialogManager& manager = NativeDialogManager::Instance();
    auto& second = runtime.Scenes().PersistentScene().CreateNode("Another");
    second.AddComponent<NativeDialogManager>();
    runtime.Step();
    EXPECT_EQ(runtime.Scenes().Find("Another"), nullptr);
    EXPECT_EQ(&NativeDialogManager::Instance(), &manager);
}

}  // namespace
}  // namespace Tidewell
