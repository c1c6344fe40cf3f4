/*
 * Starts the whole application against a loopback port with no listener and checks that start-up
 * still completes, that the server client has its token, that a fetch ends without a value, and
 * that the log neither repeats a failure nor shows credentials. The fixture writes its own
 * settings into a copy of the assets before the application is made. Frames are then stepped by
 * hand, because replies reach their tasks while frames run.
 */
#include "core/Startup/Application.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "online/Server.h"
#include "online/UpdatesManager.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/Log.h"
#include "tests/platform/net/RawHttpServer.h"

namespace Tidewell::MobileServices {
namespace {

namespace fs = std::filesystem;

// The whole program with its online services pointed at a port where nothing listens.
struct OnlineStartupFixture : ::testing::Test {
    TestKit::TempFolder root{"online"};
    fs::path data = root / "data";
    fs::path assets = root / "assets";
    // The test later searches the captured log for this key and the prefix, so both must be text
    // that an ordinary log line would not contain.
    const std::string key = std::string(256, 'c');
    const std::string prefix = "pq7rs";

    void SetUp() override {
        fs::create_directories(data);
        fs::copy(TIDEWELL_ASSETS_DIR, assets, fs::copy_options::recursive);
        const std::string nowhere = "http://127.0.0.1:" + std::to_string(NetTest::UnusedPort());
        // The stream is a temporary: it truncates the copied file, and its destruction at the end
        // of the statement flushes and closes it before Make reads the folder.
        std::ofstream(assets / "Config" / "Online.json")
            << R"({"DateTimeServerURL": ")" << nowhere << R"(/time", "ServerURL": ")" << nowhere
            << R"(/v1/", "SecretKey": ")" << key << R"(", "SignaturePrefix": ")" << prefix
            << R"(", "DeveloperAccessName": "ABCDEFG"})";
        Engine::Log::SetConsole(false);
    }
    void TearDown() override { Engine::Log::SetConsole(true); }
    std::unique_ptr<Application> Make() {
        ApplicationOptions options;
        options.DataFolder = data;
        options.AssetsFolder = assets;
        options.Timing = Engine::TimingMode::Virtual;
        return std::make_unique<Application>(options);
    }
    static void Frames(Application& app, int count) {
        for (int i = 0; i < count; ++i) {
            app.GetRuntime().Step();
            // Game time is virtual and needs no waiting, but sockets do, so each frame gives them
            // a millisecond of real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(OnlineStartupFixture, StartupCompletesOfflineWithOneLineForEachFailure) {
    Engine::LogCapture log;
    auto app = Make();
    app->Start();
    Frames(*app, 60);
    ASSERT_FALSE(app->Failed());
    ASSERT_NE(app->Project().GetContainer(), nullptr);
    auto& container = *app->Project().GetContainer();

    // Configured second among the start-up commands, with a token of its own.
    const auto server = container.Resolve<Server>();
    const auto device = container.Resolve<Engine::Device>();
    EXPECT_EQ(server->AuthToken(), Crypto::Md5Hex(key + "_11_" + device->UniqueId()));
    EXPECT_EQ(log.Count("Mobile services server platform type: 11"), 1);

    const auto reply = server->LoadUserDataAsync<Json::Value>();
    for (int i = 0; i < 500 && !reply.IsCompleted(); ++i) Frames(*app, 1);
    ASSERT_TRUE(reply.IsCompleted());
    EXPECT_FALSE(reply.Result().has_value());

    // The update check answers at once and sends nothing.
    const std::size_t pending = app->Http().PendingCount();
    const auto updates = container.Resolve<UpdatesManager>()->CheckForUpdatesAsync();
    ASSERT_TRUE(updates.IsCompleted());
    EXPECT_EQ(updates.Result(), UpdatesState::NotAvailable);
    EXPECT_EQ(app->Http().PendingCount(), pending);

    EXPECT_EQ(log.Count("Server request users/fetch failed: "), 1);
    EXPECT_EQ(log.Count("Time sync failed: "), 1);
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(key), std::string::npos) << line;
        EXPECT_EQ(line.find(prefix), std::string::npos) << line;
        EXPECT_EQ(line.find(server->AuthToken()), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace Tidewell::MobileServices
