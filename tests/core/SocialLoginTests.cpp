/*
 * Runs the Facebook log-in and log-out of a whole application against a scripted desktop kit, and
 * the social bridge of web builds without an application. The Facebook tests queue the kit's
 * answers first, fire a signal, and then compare the ordered list of signals heard, the player's
 * members, the kit's recorded requests and the captured log. A local picture server stands in for
 * the host of the avatar. The bridge tests call the page callbacks directly and watch what the
 * manager passes on.
 */
#include <gtest/gtest.h>
#include "tests/support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

#include "PictureServer.h"
#include "TestApplication.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Social/FacebookSignals.h"
#include "core/Social/InitializeSocialApiCommand.h"
#include "core/Social/LogInUsingFacebookCommand.h"
#include "core/Social/SocialAPIJSBridge.h"
#include "core/Social/SocialAPIManager.h"
#include "core/Widgets/Images/NetworkImage.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Image.h"
#include "tests/core/ProfileClock.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Tidewell {
namespace {

// Planted in the raw log-in answers, so that counting it in a captured log shows whether an answer
// was written out.
constexpr const char* Secret = "EAAB-secret-token";

std::string RawWithToken() { return std::string(R"({"access_token":")") + Secret + R"(","user_id":"1001"})"; }

// Builds the answer to the profile request. Name and url are pasted in unescaped, so they must not
// hold quotes or backslashes.
std::string GraphNode(const std::string& name, bool silhouette, const std::string& url) {
    return R"({"name":")" + name + R"(","picture":{"data":{"height":400,"is_silhouette":)" +
           (silhouette ? "true" : "false") + R"(,"url":")" + url + R"(","width":400}},"id":"1001"})";
}

// The whole program with its desktop login kit scripted to start; the signals the log-in reports on.
class FacebookFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The picture cache is reached through a static call and outlives a fixture. It is cleared
        // before and after each test, so that a picture fetched by one test cannot satisfy the
        // next.
        NetworkImage::Cache().Clear();
        Render::Image picture(4, 4, std::vector<Render::Color32>(16, Render::Color32{200, 10, 10, 255}));
        ASSERT_TRUE(picture.SavePng(folder.Path() / "avatar.png").Ok());
        // Binary mode keeps the bytes of the PNG unchanged on platforms that translate line ends.
        // The server answers with exactly these bytes.
        std::ifstream in(folder.Path() / "avatar.png", std::ios::binary);
        std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        server = std::make_unique<Testing::PictureServer>(
            std::map<std::string, Testing::PictureServer::Reply>{{"/avatar.png", {png}}}, "/held",
            Testing::PictureServer::Reply{});
        app = Testing::MakeApplication(folder.Path() / "data");
    }
    void TearDown() override {
        // The application goes before the server stops, so that it is not left running against a
        // server that is gone.
        app.reset();
        server->Stop();
        NetworkImage::Cache().Clear();
    }

    // Brings the application up and begins recording. Whether the kit starts must be scripted
    // before the application starts, because the kit is initialised during these first frames.
    void Start(bool kitStarts) {
        sdk().SetInitSucceeds(kitStarts);
        app->Start();
        app->GetRuntime().RunFrames(6);
        ASSERT_NE(app->Project().GetContainer(), nullptr);
        auto& container = *app->Project().GetContainer();
        player = container.Resolve<Player>();
        // Subscribing comes after the start-up frames, so signals fired during start-up are not
        // recorded. Every handler appends to the same list, which makes the order of its entries
        // the order in which the signals fired.
        connections.push_back(
            container.Resolve<FacebookLogingStartedSignal>()->Subscribe([this] { heard.push_back("started"); }));
        connections.push_back(
            container.Resolve<FacebookLoggedInSignal>()->Subscribe([this] { heard.push_back("logged in"); }));
        connections.push_back(
            container.Resolve<FacebookLogingFailedSignal>()->Subscribe([this] { heard.push_back("failed"); }));
        connections.push_back(
            container.Resolve<FacebookLoggedOutSignal>()->Subscribe([this] { heard.push_back("logged out"); }));
        connections.push_back(
            container.Resolve<SavePlayerProfileSignal>()->Subscribe([this] { heard.push_back("save"); }));
    }
    template <class S>
    void Fire() {
        // Fires the instance held by the project container, the one that Start subscribed to and
        // that the application's commands answer.
        app->Project().GetContainer()->Resolve<S>()->Fire();
    }
    void Frames(int count = 4) { app->GetRuntime().RunFrames(count); }
    Social::LocalFacebookSdk& sdk() { return app->FacebookSdk(); }

    // Declared first and therefore destroyed last, after the application whose data folder lies
    // inside it.
    TestKit::TempFolder folder{"widgets"};
    std::unique_ptr<Testing::PictureServer> server;
    std::unique_ptr<Application> app;
    // Null until Start has resolved it, so a test must call Start before touching the player.
    std::shared_ptr<Player> player;
    std::vector<std::string> heard;
    std::vector<Engine::Connection> connections;
};

TEST_F(FacebookFixture, DesktopKitThatDidNotStartLeavesEveryCommandWithoutEffect) {
    // Capturing has to begin before Start, since the expected message is logged during start-up.
    Engine::LogCapture log;
    Start(false);
    EXPECT_TRUE(log.Contains("Failed to Initialize the Facebook SDK"));
    // A successful answer is waiting, so a log-in that reached the kit would show in the player
    // and in the recorded requests.
    sdk().QueueLogin({true, "1001", "", false, "{}"});
    Fire<LogInUsingFacebookSignal>();
    // Set after the log-in signal as a marker: a log-out that took effect would clear it.
    player->FacebookId = "kept";
    Fire<LogOutFacebookSignal>();
    // With a started kit, a pause followed by a resume counts as an activation. Here the count
    // must stay at zero.
    app->GetRuntime().SetPaused(true);
    Frames(1);
    app->GetRuntime().SetPaused(false);
    Frames();
    EXPECT_TRUE(sdk().LoginRequests().empty());
    EXPECT_EQ(sdk().LogOuts(), 0);
    EXPECT_EQ(sdk().Activations(), 0);
    EXPECT_EQ(player->FacebookId, "kept");
    EXPECT_TRUE(heard.empty());
}

TEST_F(FacebookFixture, StartedKitHearsActivationsAndCoversTheGame) {
    Start(true);
    EXPECT_TRUE(sdk().IsInitialized());
    // Start-up accounts for the first activation and the resume below for the second.
    EXPECT_EQ(sdk().Activations(), 1);
    app->GetRuntime().SetPaused(true);
    Frames(1);
    app->GetRuntime().SetPaused(false);
    Frames(1);
    EXPECT_EQ(sdk().Activations(), 2);
    // While the kit covers the game, time stands still; showing the game again brings the scale
    // back to 1.
    sdk().SetGameShown(false);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    sdk().SetGameShown(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(FacebookFixture, LogInTakesNameAndPictureSavesAndPrefetchesThePicture) {
    Engine::LogCapture log;
    Start(true);
    // The self-chosen name and picture are filled in so that the log-in's clearing of them can be
    // seen. Once they are empty, Name() gives the Facebook name.
    player->SelfName = "Me";
    player->SelfAvatar = "3";
    const std::string avatar = server->Url("/avatar.png");
    sdk().QueueLogin({true, "1001", "", false, RawWithToken()});
    sdk().QueueGraph({"", GraphNode("Ann Lee", false, avatar)});
    Fire<LogInUsingFacebookSignal>();
    Frames();
    // The save is signalled before the log-in is reported, so a listener to the last signal comes
    // after the save request.
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "save", "logged in"}));
    EXPECT_EQ(sdk().LoginRequests(), (std::vector<std::vector<std::string>>{{"public_profile"}}));
    EXPECT_EQ(sdk().GraphRequests(), (std::vector<std::string>{"me?fields=name,picture.width(400).height(400)"}));
    EXPECT_EQ(player->FacebookId, "1001");
    EXPECT_EQ(player->FacebookName, "Ann Lee");
    EXPECT_EQ(player->FacebookAvatar, avatar);
    EXPECT_EQ(player->SelfName, "");
    EXPECT_EQ(player->SelfAvatar, "");
    EXPECT_EQ(player->Name(), "Ann Lee");
    EXPECT_TRUE(player->FacebookConnected());
    EXPECT_TRUE(log.Contains("User logged in as 1001"));
    // The application runs on virtual time, but the picture travels over a real connection. Each
    // round therefore runs one frame and also sleeps a real millisecond, giving the download at
    // least two seconds before the loop gives up.
    for (int i = 0; i < 2000 && !NetworkImage::Cache().Contains(avatar); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(NetworkImage::Cache().Contains(avatar));
    // One hit means that the log-in fetched the picture a single time.
    EXPECT_EQ(server->Hits("/avatar.png"), 1);
    EXPECT_EQ(log.Count(Secret), 0);
}

// Once the kit accepts the log-in, the profile answer is an extra: each case still ends with the
// id 1001, a save and the logged-in signal. An answer that cannot be read changes neither name nor
// picture and leaves the self-chosen values alone. A name of the wrong type, as in {"name":5},
// counts as unreadable just like text that is not JSON.
TEST_F(FacebookFixture, GraphAnswersThatCannotBeUsedStillSaveAndReportTheLogIn) {
    struct Case {
        Social::GraphResult graph;
        // Empty when the case expects no particular message.
        std::string logged;
        std::string name, avatar, selfName, selfAvatar;
    };
    const std::vector<Case> cases = {
        // A silhouette keeps the earlier picture; the self-chosen ones are cleared.
        {{"", GraphNode("Ann", true, "https://pictures.example/new.jpg")},
         "",
         "Ann",
         "https://old.example/a.jpg",
         "",
         ""},
        {{"", R"({"name":5})"}, "Unable to parse user data: ", "", "https://old.example/a.jpg", "Me", "3"},
        {{"", "not json"}, "Unable to parse user data: ", "", "https://old.example/a.jpg", "Me", "3"},
        {{"Graph is down", ""}, "Unable to fetch user data: Graph is down", "", "https://old.example/a.jpg", "Me", "3"},
    };
    Start(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph.RawResult + c.graph.Error);
        // A new capture for each case, so that a message logged by an earlier one cannot satisfy
        // the check.
        Engine::LogCapture log;
        heard.clear();
        // The application is started once for all cases, so the player is put back to the same
        // state before each of them.
        player->FacebookId.clear();
        player->FacebookName.clear();
        player->FacebookAvatar = "https://old.example/a.jpg";
        player->SelfName = "Me";
        player->SelfAvatar = "3";
        sdk().QueueLogin({true, "1001", "", false, RawWithToken()});
        sdk().QueueGraph(c.graph);
        Fire<LogInUsingFacebookSignal>();
        Frames();
        EXPECT_EQ(heard, (std::vector<std::string>{"started", "save", "logged in"}));
        EXPECT_EQ(player->FacebookId, "1001");
        EXPECT_EQ(player->FacebookName, c.name);
        EXPECT_EQ(player->FacebookAvatar, c.avatar);
        EXPECT_EQ(player->SelfName, c.selfName);
        EXPECT_EQ(player->SelfAvatar, c.selfAvatar);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        EXPECT_EQ(log.Count(Secret), 0);
    }
}

TEST_F(FacebookFixture, RefusedLogInLogsTheReasonNeverTheAnswerAndChangesNothing) {
    Start(true);
    player->SelfName = "Me";
    // The second case has no error text, and the log must then give "unknown reason" instead of
    // ending after the colon.
    for (const auto& [error, logged] : std::vector<std::pair<std::string, std::string>>{
             {"User cancelled", "Unable to login to facebook: User cancelled"},
             {"", "Unable to login to facebook: unknown reason"}}) {
        Engine::LogCapture log;
        heard.clear();
        // Even the refused answer carries the token, so the zero count below covers the failure
        // path too. The fourth value is true just for the case without an error text.
        sdk().QueueLogin({false, "", error, error.empty(), RawWithToken()});
        Fire<LogInUsingFacebookSignal>();
        Frames();
        EXPECT_TRUE(log.Contains(logged));
        EXPECT_EQ(log.Count(Secret), 0);
        EXPECT_EQ(heard, (std::vector<std::string>{"started", "failed"}));
        // A refused log-in must stop before the profile is requested. The check holds across both
        // rounds because neither makes a request.
        EXPECT_TRUE(sdk().GraphRequests().empty());
        EXPECT_EQ(player->FacebookId, "");
        EXPECT_EQ(player->SelfName, "Me");
    }
}

TEST_F(FacebookFixture, LogOutForgetsTheFacebookMembersOnly) {
    Start(true);
    player->FacebookId = "1001";
    player->FacebookName = "Ann";
    player->FacebookAvatar = "https://pictures.example/a.jpg";
    player->SelfName = "Me";
    player->SelfAvatar = "3";
    // No frames are run afterwards: the log-out has done all its work by the time Fire returns.
    Fire<LogOutFacebookSignal>();
    EXPECT_EQ(sdk().LogOuts(), 1);
    // The order differs from the log-in, where the save comes before the report.
    EXPECT_EQ(heard, (std::vector<std::string>{"logged out", "save"}));
    // The joined text is empty only if all three members are.
    EXPECT_EQ(player->FacebookId + player->FacebookName + player->FacebookAvatar, "");
    EXPECT_FALSE(player->FacebookConnected());
    EXPECT_EQ(player->Name(), "Me");
    EXPECT_EQ(player->Avatar(), "3");
}

// The social bridge of web builds, run with its device body.
class SocialBridgeFixture : public ::testing::Test {
protected:
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    // The component belongs to its node in the persistent scene, so only a reference is held here.
    // The runtime is declared before the bridge and the manager after it, because each needs the
    // one before.
    SocialAPIJSBridge& bridge = runtime.Scenes()
                                    .PersistentScene()
                                    .CreateNode(SocialAPIJSBridge::ObjectName)
                                    .AddComponent<SocialAPIJSBridge>("0123abcd");
    SocialAPIManager manager{bridge};
};

TEST_F(SocialBridgeFixture, DeviceBridgeStartsAtOnceAndGivesANewPlayerItsName) {
    ApplicationSettings settings;
    Testing::ProfileClock clock;
    Player player(settings, clock);
    // With this flag set, the command lets the profile's name replace the generated one: SelfName
    // ends up empty and Name() gives "User".
    player.DefaultStateLoaded = true;
    player.SelfName = "Generated Name";
    auto initialized = std::make_shared<SocialAPIInitializedSignal>();
    auto failed = std::make_shared<SocialAPIInitializationFailedSignal>();
    int initializedCount = 0;
    auto c = initialized->Subscribe([&] { ++initializedCount; });
    InitializeSocialApiCommand command(manager, player, initialized, failed);
    command.Execute();
    // No frame has run since Execute, so the device bridge reported back within the call itself.
    EXPECT_EQ(initializedCount, 1);
    EXPECT_TRUE(manager.Initialized());
    EXPECT_EQ(manager.ApiType(), 100);
    EXPECT_EQ(manager.ApiUid(), "0123abcd");
    EXPECT_EQ(manager.SessionKey(), "-");
    EXPECT_EQ(manager.AuthSig(), "-");
    EXPECT_EQ(manager.InstallReferrer(), "");
    ASSERT_TRUE(player.SocialProfile.has_value());
    // The profile's own name joins first and last name, while the player shows only the first.
    EXPECT_EQ(player.SocialProfile->Name(), "User Tide");
    EXPECT_EQ(player.SelfName, "");
    EXPECT_EQ(player.Name(), "User");

    // The handlers are gone: a later profile from the page does not reach the player.
    bridge.OnUserProfileLoaded(R"({"firstName":"Later"})");
    EXPECT_EQ(player.SocialProfile->FirstName, "User");
}

TEST_F(SocialBridgeFixture, PageCallbacksParseTheirJson) {
    std::vector<std::string> events;
    auto a = manager.UserProfileLoaded.Add([&](const SocialProfile& p) {
        events.push_back("profile " + p.FirstName + "|" + p.LastName + "|" + p.Avatar + "|" +
                         std::to_string(static_cast<int>(p.Gender)));
    });
    auto b =
        manager.UserProfileLoadingFailed.Add([&](const std::string& e) { events.push_back("profile failed: " + e); });
    auto c = manager.ProductPurchased.Add(
        [&](const std::string& p, const std::string& t) { events.push_back("bought " + p + " " + t); });
    auto d = manager.ProductPurchaseFailed.Add(
        [&](const std::string& p, const std::string& e) { events.push_back("not bought " + p + " " + e); });
    Engine::LogCapture log;
    // A null last name is read as empty, and the additional keys "$id" and "birthday" do not make
    // the parse fail.
    bridge.OnUserProfileLoaded(
        R"({"firstName":"Ann","lastName":null,"avatar":"https://a/b.png","gender":1,"$id":"7","birthday":"2001-02-03"})");
    bridge.OnUserProfileLoaded("{broken");
    bridge.OnProductPurchased(R"({"productId":"gems_1","transactionId":"t-9"})");
    bridge.OnProductPurchaseFailed(R"({"productId":"gems_2","error":"Declined"})");
    // Unlike a broken profile, which raises the failure event, a broken purchase result raises no
    // event and leaves only a log line.
    bridge.OnProductPurchased("[1,");
    // The purchase is refused within the call, without any callback from the page.
    manager.BuyProduct("gems_3", {});
    // Six calls give five events, since the broken purchase result adds none.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "profile Ann||https://a/b.png|1", "profile failed: Unable to parse social profile data",
                          "bought gems_1 t-9", "not bought gems_2 Declined", "not bought gems_3 Not support"}));
    EXPECT_TRUE(log.Contains("Unable to parse purchase result object: "));
}

}  // namespace
}  // namespace Tidewell
