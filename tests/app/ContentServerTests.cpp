// The whole program against a content server of the test's own on loopback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Preloading/SyncLevelsCommand.h"
#include "lobby/Map/LocationsScrollMediator.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "tests/app/ChainServer.h"
#include "tests/app/Road.h"
#include "tests/support/TempFolder.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

const std::string Map = "/UI/MovesPanelView/RegionMap/LocationsScroll";

// Each test works on its own copy of the assets, so rewriting the settings leaves the source tree
// alone. Runs started in one test share the data folder, which is how a second run sees what the
// first stored.
class ContentServer : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        fs::copy(TIDEWELL_ASSETS_DIR, assets, fs::copy_options::recursive);
    }
    // The console switch is static and outlives the fixture, so it is turned back on for the tests
    // that follow.
    void TearDown() override { Engine::Log::SetConsole(true); }

    // The shipped online settings with the content server's address set.
    void UseContentServer(const std::string& address) {
        const fs::path file = assets / "Config" / "Online.json";
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // The match is exact, down to the single space after the colon, and only an empty address
        // is replaced.
        const std::string unset = R"("LevelsServerURL": "")";
        const auto at = text.find(unset);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, unset.size(), R"("LevelsServerURL": ")" + address + "\"");
        std::ofstream(file) << text;
    }

    // Declared before the two paths, because members are initialised in order and both are built
    // from it.
    TestKit::TempFolder root{"content"};
    fs::path data = root / "data";
    fs::path assets = root / "assets";
};

// The manifest sizes the lobby's map: one whose counts no chain could have is refused before it is stored, and
// the program started again without a network reaches the lobby with the built-in chain.
TEST_F(ContentServer, AManifestNoChainCanHaveIsNotStoredAndAnOfflineRestartReachesTheLobbyWithTheBuiltInChain) {
    // 2147483647 still fits a 32-bit int, so it is the range check that must refuse it.
    Testing::ChainServer server(R"({"time": 2000000000, "max_level": 2147483647, "bundle_size": 7, )"
                                R"("bundle_prefix": "b", "bundle_hashes": {}})");
    UseContentServer(server.Address());
    {
        // Made before the program and destroyed after it, so the capture spans the whole first
        // run.
        Engine::LogCapture log(Engine::LogLevel::Info);
        Testing::Road online(data, assets);
        online.App().GetDevice().ForceReachability(Engine::Reachability::ReachableViaLocalArea);
        online.App().RemoteSettings().SetBool(SyncLevelsCommand::ForcedLevelsUpdateKey, true);
        ASSERT_TRUE(online.Start());
        ASSERT_TRUE(online.RunUntilAppeared("Game", 30)) << "a new player online plays level 1";
        // Exactly one request: no retry and no bundle follows the refusal. The server's address
        // already includes /chains.
        EXPECT_EQ(server.Paths(), std::vector<std::string>{"/chains/main/manifest.json"});
        EXPECT_EQ(log.Count("Unable to load manifest " + server.Address() +
                            "/main/manifest.json: max_level 2147483647 is outside 0..10000"),
                  1);
        EXPECT_EQ(log.Count("Unable to load remote manifest"), 1);
    }
    // Checked before the restart, which would otherwise not prove that the built-in chain is used.
    ASSERT_FALSE(fs::exists(data / "Levels" / "main")) << "nothing of the refused manifest is on the device";

    Testing::Road offline(data, assets);
    // The settings still name the running server, so only this keeps the second run off the
    // network.
    offline.App().GetDevice().ForceReachability(Engine::Reachability::NotReachable);
    ASSERT_TRUE(offline.Start());
    ASSERT_TRUE(offline.RunUntilAppeared("Lobby", 30));
    Engine::Node* map = offline.Runtime().Scenes().Find(Map);
    ASSERT_NE(map, nullptr);
    auto* mediator = map->GetComponent<Meta::LocationsScrollMediator>();
    ASSERT_NE(mediator, nullptr);
    // The count may still be zero when the scene appears.
    ASSERT_TRUE(offline.RunUntil([&] { return mediator->MaxLevel() != 0; }, 5));
    // 199 / 15 gives 13 whole locations, and 13 * 15 = 195; the last 4 levels fill none.
    EXPECT_EQ(mediator->MaxLevel(), 195) << "the built-in chain's 199 levels, in whole locations of 15";
}

}  // namespace
}  // namespace Tidewell
