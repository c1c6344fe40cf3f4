/*
 * Runs chain synchronisation end to end: real zip archives and manifests are served over loopback,
 * the manager fetches and unpacks them, and the device folder is compared with what it held
 * before. The device chain starts at time 100, so a served manifest with a higher time starts a
 * download, while one that is not newer ends in success without a bundle request. A refused or
 * broken download ends in one shared check that the old chain is whole. Loops that serve several
 * manifests raise the time and clear the manager's cache, so that a round cannot pass on the
 * manifest of the round before.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LevelsFixture.h"
#include "core/Levels/LevelDataCheck.h"
#include "platform/engine/Log.h"
#include "tests/platform/net/RawHttpServer.h"

namespace Tidewell::Game {
namespace {

namespace fs = std::filesystem;
using Testing::LevelText;

// For a symlink entry the content is the link's target, which is how zip archives store links.
struct Entry {
    std::string name;
    std::string content;
    bool symlink = false;
};

// A real zip archive made with libzip, which stores any name as given.
std::string ZipBytes(const fs::path& folder, const std::vector<Entry>& entries) {
    // The name is fixed and the file is removed after reading, so one folder can serve many calls,
    // but only one after another.
    const fs::path file = folder / "bundle.zip";
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("zip_open failed");
    for (const auto& entry : entries) {
        // libzip keeps a pointer to the content and reads it in zip_close, so the entries must
        // live until then. The final 0 leaves the buffer's ownership with the caller.
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A source belongs to the archive once it has been added; only after a failed add does
            // the caller have to free it.
            zip_source_free(source);
            throw std::runtime_error("zip_file_add failed: " + entry.name);
        }
        if (entry.symlink) {
            // The Unix mode sits in the upper 16 bits of the external attributes: S_IFLNK | 0777
            // is 0xA1FF, stored as 0xA1FF0000.
            const zip_uint32_t mode = S_IFLNK | 0777U;
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, mode << 16U);
        }
    }
    // The archive is written here, so the file can be read only after this call succeeds.
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    fs::remove(file);
    return bytes;
}

// A prefix "b" with the keys "1" and "2" stands for b1.zip and b2.zip. Prefix and keys go into the
// JSON unescaped, so a caller can pass JSON escapes of its own.
std::string Manifest(int time, const std::string& prefix, const std::vector<std::string>& keys) {
    std::string hashes;
    for (const auto& key : keys) hashes += std::string(hashes.empty() ? "" : ",") + "\"" + key + "\": \"h\"";
    return R"({"time": )" + std::to_string(time) + R"(, "max_level": 9, "bundle_size": 3, "bundle_prefix": ")" +
           prefix + R"(", "bundle_hashes": {)" + hashes + R"(}, "config": {"hard_levels": [4]}})";
}

// A missing file reads as an empty string, so a comparison fails with a message instead of an
// exception.
std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Directory order is unspecified, hence the sort. A missing folder gives an empty list, as an
// empty one does.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A content server over loopback, and a device chain "main" at time 100 holding 1_0.json and 8_0.json.
class LevelsSync : public ::testing::Test, public Testing::LevelsFixture {
protected:
    // The base class has already built a manager without an address, because it is constructed
    // before the server member exists. By the time this body runs the server has its port, so the
    // manager is made again with the real address.
    LevelsSync() {
        Make(server.Base() + "/chains");
        device.Write("Levels/main/manifest.json", Manifest(100, "b", {}));
        device.Write("Levels/main/1_0.json", LevelText(1, 1));
        device.Write("Levels/main/8_0.json", LevelText(1, 8));
    }

    void Serve(const std::string& file, std::string content) { server.Put("/chains/main/" + file, std::move(content)); }
    bool Sync(const std::string& chain = "main") { return Await(manager->SyncLevelsWithRemoteAsync(chain)); }
    // The device chain is as the fixture wrote it, and no temporary folder is left.
    void ExpectUntouched() {
        EXPECT_EQ(Names(device / "Levels"), std::vector<std::string>{"main"});
        EXPECT_EQ(Names(DeviceChain("main")), (std::vector<std::string>{"1_0.json", "8_0.json", "manifest.json"}));
        // The names alone prove little, since a served bundle may hold a 1_0.json as well. The
        // time 1 inside marks the original file.
        EXPECT_EQ(FileText(DeviceChain("main") / "1_0.json"), LevelText(1, 1));
    }
    // Failed requests count too, because the server notes a path before it looks for the file.
    int BundleRequests() const {
        const auto paths = server.Paths();
        return static_cast<int>(std::count_if(paths.begin(), paths.end(), [](const std::string& path) {
            return path.find(".zip") != std::string::npos;
        }));
    }

    Testing::FileServer server{{}};
    TestKit::TempFolder scratch{"levels-zips"};
};

TEST_F(LevelsSync, NewerManifestReplacesTheChainAndItsCachedLevels) {
    // This load puts level 1 into the manager's cache, so the load after the sync shows that the
    // old copy was dropped.
    auto before = Await(manager->LoadLevelDataCachedAsync(1, 0, "main", LevelDataSource::Any));
    ASSERT_TRUE(before);
    EXPECT_EQ(before->Data.System.Time, 1);
    Serve("manifest.json", Manifest(200, "bundle_", {"1", "2"}));
    // The times 201 to 203 tell the served levels apart from the device's own, whose times are 1
    // and 8.
    Serve("bundle_1.zip", ZipBytes(scratch, {{"1_0.json", LevelText(2, 201)}, {"2_0.json", LevelText(1, 202)}}));
    Serve("bundle_2.zip", ZipBytes(scratch, {{"3_0.json", LevelText(1, 203)},
                                             {"3_0.tutorial.json.gzx", Testing::GzipText(R"([{"move": 2}])")}}));
    Engine::LogCapture log;
    EXPECT_TRUE(Sync());
    // These are beginnings or parts of lines, as some go on with a path that differs between runs.
    // Their presence is checked, not their order.
    for (const char* line :
         {"Levels synchronization started...", "Loading local manifest file", "Loading remote manifest file",
          "Create temporary directory ", "Downloading ", "Unpacking bundle_1.zip", "Removing bundle_1.zip",
          "Writing manifest file", "Cleaning old chain directory", "Moving temporary chain directory",
          "Levels synchronization finished"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(Names(device / "Levels"), std::vector<std::string>{"main"});
    // 8_0.json is in neither bundle and is gone: the chain is replaced as a whole, not merged with
    // the old one.
    EXPECT_EQ(Names(DeviceChain("main")),
              (std::vector<std::string>{"1_0.json", "2_0.json", "3_0.json", "3_0.tutorial.json.gzx", "manifest.json"}));
    const auto paths = server.Paths();
    // The manifest's time follows the bundle's name as the query, so the address changes with each
    // new version of the chain.
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/chains/main/bundle_1.zip?200"), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/chains/main/bundle_2.zip?200"), paths.end());

    // The stored manifest is the remote one, in the manifest's own form.
    LevelsManifest stored;
    ASSERT_TRUE(
        Json::Read(FileText(DeviceChain("main") / "manifest.json"), stored, Json::Naming::SnakeCaseEachCapital));
    EXPECT_EQ(stored.Time, 200);
    EXPECT_EQ(stored.BundlePrefix, "bundle_");
    EXPECT_EQ(stored.Config.HardLevels, std::vector<int>{4});

    // New levels show without a restart.
    auto after = Await(manager->LoadLevelDataCachedAsync(1, 0, "main", LevelDataSource::Any));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Data.System.Time, 201);
    EXPECT_EQ(Await(manager->LoadManifestCachedAsync("main", LevelDataSource::Any))->Time, 200);
    auto third = Await(manager->LoadLevelDataCachedAsync(3, 0, "main", LevelDataSource::DeviceLevelsStorage));
    ASSERT_TRUE(third);
    // The one tutorial comes from the gzipped file in the second bundle, so this also covers
    // unpacking it on load.
    ASSERT_EQ(third->Tutorials.size(), 1U);
}

TEST_F(LevelsSync, FailureAtTheSecondOfThreeBundlesLeavesTheChainAsItWas) {
    // Nothing is served for key "2", so b2.zip answers 404 after b1.zip has already arrived.
    Serve("manifest.json", Manifest(200, "b", {"1", "2", "3"}));
    Serve("b1.zip", ZipBytes(scratch, {{"1_0.json", LevelText(1, 201)}}));
    Serve("b3.zip", ZipBytes(scratch, {{"3_0.json", LevelText(1, 203)}}));
    EXPECT_FALSE(Sync());
    ExpectUntouched();
    // The two requests are b1.zip and the failed b2.zip. Bundles are fetched in turn and the first
    // failure ends the sync, so b3.zip is never asked for.
    EXPECT_EQ(BundleRequests(), 2);
}

TEST_F(LevelsSync, HostileZipEntriesAreRefusedAndTheChainStays) {
    // The first archive has a good entry before the bad one, so files already unpacked must
    // disappear as well. The others hold an absolute path, a symbolic link, and a file in a
    // subfolder that has no entry of its own.
    const std::vector<std::vector<Entry>> hostile = {
        {{"1_0.json", LevelText(1, 201)}, {"../escape.json", "x"}},
        {{"/tmp/absolute.json", "x"}},
        {{"link.json", "/etc/passwd", true}},
        {{"missing/sub.json", "x"}},
    };
    int time = 200;
    for (const auto& entries : hostile) {
        // The time rises from 201 to 204 over the four rounds, always newer than the device's 100,
        // so the sync gets as far as the bundle.
        Serve("manifest.json", Manifest(++time, "b", {"1"}));
        Serve("b1.zip", ZipBytes(scratch, entries));
        manager->ClearCache();
        EXPECT_FALSE(Sync()) << entries.back().name;
        ExpectUntouched();
        // The temporary folder is made inside Levels, so one step up from it would put the file
        // here.
        EXPECT_FALSE(fs::exists(device / "Levels" / "escape.json"));
    }
}

// The unpacking runs on a worker: a manager that ends meanwhile stops it, is never called back, and leaves
// neither the temporary folder nor anything written into it after its end.
TEST_F(LevelsSync, AManagerEndedWhileABundleUnpacksStopsTheWorkerAndLeavesTheChainAsItWas) {
    // The number of files makes the unpacking long enough to be interrupted while it is under way.
    std::vector<Entry> many;
    for (int i = 0; i < 1500; ++i) many.push_back({std::to_string(i) + "_0.json", LevelText(1, 200 + i)});
    Serve("manifest.json", Manifest(200, "b", {"1"}));
    Serve("b1.zip", ZipBytes(scratch, many));
    Engine::LogCapture log;
    auto sync = manager->SyncLevelsWithRemoteAsync("main");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The loop stops on the frame that logs the line and steps no further, so the manager is ended
    // while the worker is still busy. The deadline keeps a sync that never gets there from hanging
    // the test.
    while (!log.Contains("Unpacking b1.zip") && std::chrono::steady_clock::now() < until) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(log.Contains("Unpacking b1.zip"));
    // If the sync were over by now, the rest of the test would prove nothing.
    ASSERT_FALSE(sync.IsCompleted());
    manager.reset();  // returns once the worker has stopped
    ExpectUntouched();
    // The real pause would expose a thread that still writes, and the frames a callback still
    // queued on the runtime; the check is then repeated.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    runtime.RunFrames(3);
    ExpectUntouched();
    // The task is left unfinished for good, so awaiting it here would only run into the time
    // limit.
    EXPECT_FALSE(sync.IsCompleted());
    EXPECT_FALSE(log.Contains("Levels synchronization finished"));
    EXPECT_FALSE(log.Contains("Unable to unpack"));
}

TEST_F(LevelsSync, ABuiltInChainAsNewAsTheServersDownloadsNothing) {
    // Without the device's manifest the built-in one gives the local version. It equals the served
    // 300, and equal counts as up to date.
    fs::remove(DeviceChain("main") / "manifest.json");
    builtIn.Write("Levels/main/manifest.json", Manifest(300, "b", {}));
    Serve("manifest.json", Manifest(300, "b", {"1"}));
    Serve("b1.zip", ZipBytes(scratch, {{"1_0.json", LevelText(1, 301)}}));
    Engine::LogCapture log;
    EXPECT_TRUE(Sync());
    EXPECT_TRUE(log.Contains("The levels are relevant. Synchronization is not needed"));
    // The full list is compared: the one request is for the manifest, and the sync still counts as
    // a success.
    EXPECT_EQ(server.Paths(), std::vector<std::string>{"/chains/main/manifest.json"});

    // An older server version downloads nothing either.
    Make(server.Base() + "/chains");
    // The built-in chain is now at 400 against the served 300. The manager is new, so it has not
    // kept the manifest it read before.
    builtIn.Write("Levels/main/manifest.json", Manifest(400, "b", {}));
    EXPECT_TRUE(Sync());
    EXPECT_EQ(BundleRequests(), 0);
}

TEST_F(LevelsSync, WithoutAnyLocalManifestTheChainIsDownloaded) {
    fs::remove(DeviceChain("main") / "manifest.json");
    // With no local version to compare against, even time 1 is new enough.
    Serve("manifest.json", Manifest(1, "b", {"1"}));
    Serve("b1.zip", ZipBytes(scratch, {{"5_0.json", LevelText(1, 5)}}));
    Engine::LogCapture log;
    EXPECT_TRUE(Sync());
    EXPECT_TRUE(log.Contains("Unable to load local manifest, ignore it"));
    // The levels that lay in the device folder without a manifest are replaced too, not kept
    // beside the new one.
    EXPECT_EQ(Names(DeviceChain("main")), (std::vector<std::string>{"5_0.json", "manifest.json"}));
}

TEST_F(LevelsSync, EmptyBundleListWithANewerTimeLeavesOnlyTheManifest) {
    // Time 200 is newer than 100, so the swap takes place although there is nothing to unpack, and
    // both old levels go.
    Serve("manifest.json", Manifest(200, "b", {}));
    EXPECT_TRUE(Sync());
    EXPECT_EQ(Names(DeviceChain("main")), std::vector<std::string>{"manifest.json"});
}

TEST_F(LevelsSync, MissingOrUnreadableRemoteManifestFailsUntouched) {
    Engine::LogCapture log;
    // Nothing has been served yet, so the manifest's address answers 404.
    EXPECT_FALSE(Sync());
    EXPECT_EQ(log.Count("Unable to load remote manifest"), 1);
    ExpectUntouched();
    Serve("manifest.json", "{not json");
    manager->ClearCache();
    EXPECT_FALSE(Sync());
    ExpectUntouched();

    // No content server configured: no failure, one line of information however often it is asked, no request.
    Make("");
    // The server is still the same one and keeps its earlier requests, so the count is taken here
    // and compared at the end.
    const std::size_t requests = server.Paths().size();
    log.Clear();
    EXPECT_FALSE(Sync());
    EXPECT_FALSE(Await(manager->LoadRemoteManifestAsync("main")));
    EXPECT_FALSE(Sync());
    // Two syncs and one direct manifest load have asked by now, yet the line appears once.
    EXPECT_EQ(log.Count("The content server's address is not configured"), 1);
    EXPECT_EQ(log.Count("Unable"), 0) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(server.Paths().size(), requests);
    ExpectUntouched();
}

// A manifest is the map's size and the bundles' names: one that a chain could not be is refused before
// anything is downloaded or stored, and the chain on the device stays.
TEST_F(LevelsSync, AServedManifestThatFailsItsChecksIsNeitherStoredNorUsed) {
    struct Case {
        std::string fields;  // after "time"
        std::string fault;
    };
    const std::string bundles = R"("bundle_prefix": "b", "bundle_hashes": {"1": "h"})";
    // Each case breaks one rule in an otherwise acceptable manifest, so the logged fault can be
    // matched word for word. A bundle_size of 0 lies inside 0..10000 and is caught by the separate
    // check for a positive size, while -3 already fails the range.
    const std::vector<Case> refused = {
        {R"("max_level": 2147483647, "bundle_size": 3, )" + bundles, "max_level 2147483647 is outside 0..10000"},
        {R"("max_level": -2147483640, "bundle_size": 3, )" + bundles, "max_level -2147483640 is outside 0..10000"},
        {R"("max_level": 9, "bundle_size": 0, )" + bundles, "bundle_size 0 is not positive"},
        {R"("max_level": 9, "bundle_size": -3, )" + bundles, "bundle_size -3 is outside 0..10000"},
        {R"("max_level": 9, "bundle_size": 3, "bundle_prefix": "b", "bundle_hashes": {"1": "h", "2": ""})",
         "bundle_hashes has no hash for bundle \"2\""},
    };
    int time = 200;
    for (const auto& c : refused) {
        SCOPED_TRACE(c.fault);
        Serve("manifest.json", R"({"time": )" + std::to_string(++time) + ", " + c.fields + "}");
        manager->ClearCache();
        // Only errors are captured, which lets the line count below be exact: one line with the
        // cause and one for the sync as a whole.
        Engine::LogCapture log(Engine::LogLevel::Error);
        EXPECT_FALSE(Sync());
        EXPECT_EQ(log.Count("Unable to load manifest " + server.Base() + "/chains/main/manifest.json: " + c.fault), 1);
        EXPECT_EQ(log.Count("Unable to load remote manifest"), 1);
        EXPECT_EQ(log.Lines().size(), 2u);
        ExpectUntouched();
    }
    EXPECT_EQ(BundleRequests(), 0);
}

TEST_F(LevelsSync, BundleNamesThatCouldNameAnotherPathAreRefusedBeforeAnyDownload) {
    struct Case {
        std::string prefix;
        std::string key;
    };
    const std::vector<Case> refused = {{"b", ""},   {"b", "../x"}, {"b", "a/b"}, {"b", "a\\\\b"},
                                       {"..", "1"}, {"b/", "1"},   {"b", "..."}, {"b", "a\\u0000b"}};
    int time = 200;
    for (const auto& c : refused) {
        Serve("manifest.json", Manifest(++time, c.prefix, {c.key}));
        manager->ClearCache();
        Engine::LogCapture log;
        EXPECT_FALSE(Sync()) << c.prefix << " " << c.key;
        EXPECT_TRUE(log.Contains("Unable to synchronize levels chain: Refused bundle")) << c.key;
        ExpectUntouched();
    }
    EXPECT_EQ(BundleRequests(), 0);

    // Other characters are sent percent-encoded.
    Serve("manifest.json", Manifest(300, "my b", {"1?x#"}));
    // The server decodes the path before its lookup, so the file is stored under the plain name.
    // Sent as they are, the ? and the # would have cut the path short.
    Serve("my b1?x#.zip", ZipBytes(scratch, {{"4_0.json", LevelText(1)}}));
    manager->ClearCache();
    EXPECT_TRUE(Sync());
    const auto paths = server.Paths();
    // The manifest is requested before its bundles, so the last path is the bundle's. The one bare
    // ? begins the query with the manifest's time.
    EXPECT_EQ(paths.back(), "/chains/main/my%20b1%3Fx%23.zip?300");
}

TEST_F(LevelsSync, ChainNamesAreCheckedBeforeAnyFolderIsTouched) {
    device.Write("Levels/other/1_0.json", LevelText(1));
    // The empty name and "main/.." would both lead to the Levels folder itself, and ".." to the
    // folder above it.
    for (const std::string chain : {"", "..", "../main", "main/..", "a b", "main\\x"}) {
        Engine::LogCapture log;
        EXPECT_FALSE(manager->DeleteLevelsChainsExceptActual(chain)) << chain;
        EXPECT_TRUE(log.Contains("Unable to delete old levels chains: ")) << chain;
        EXPECT_FALSE(Sync(chain)) << chain;
        EXPECT_TRUE(log.Contains("Unable to synchronize levels chain: ")) << chain;
        EXPECT_EQ(Names(device / "Levels"), (std::vector<std::string>{"main", "other"}));
    }
    // A refused name stops the sync before even the manifest is requested.
    EXPECT_TRUE(server.Paths().empty());
}

TEST_F(LevelsSync, DeletingKeepsOnlyTheActualChain) {
    // main2 begins with the kept name, Main differs only in case, and the third folder holds part
    // of a bundle. All go, so the name must match in full and in case.
    device.Write("Levels/main2/1_0.json", LevelText(1));
    device.Write("Levels/Main/1_0.json", LevelText(1));
    device.Write("Levels/3f2c5a1e-0000-4000-8000-000000000000/b1.zip", "partial");
    Engine::LogCapture log;
    EXPECT_TRUE(manager->DeleteLevelsChainsExceptActual("main"));
    EXPECT_EQ(Names(device / "Levels"), std::vector<std::string>{"main"});
    EXPECT_TRUE(log.Contains("Delete main2 levels chain"));
    ExpectUntouched();
    // With no Levels folder there is nothing to delete, and that counts as success.
    fs::remove_all(device / "Levels");
    EXPECT_TRUE(manager->DeleteLevelsChainsExceptActual("main"));
}

TEST(LevelsSyncStall, AStalledBundleDownloadEndsAtItsTimeOut) {
    NetTest::RawHttpServer silent;  // accepts and never answers
    Testing::LevelsFixture fixture;
    // Half a second is far below the 30 seconds Await allows, so a download that ignored its limit
    // would make Await throw. The fixture has no server address; the bundle is asked for by its
    // full URL.
    fixture.manager->Bundles.TimeoutSeconds = 0.5;
    const auto file = fixture.device / "b1.zip";
    EXPECT_FALSE(fixture.Await(fixture.manager->DownloadLevelsBundle(silent.Url("/b1.zip"), file)));
    EXPECT_FALSE(fs::exists(file));
}

TEST(BuiltInChain, EveryShippedLevelPassesTheChecks) {
    const fs::path chain = fs::path(TIDEWELL_ASSETS_DIR) / "Levels" / "main";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(chain)) {
        const auto name = entry.path().filename().string();
        // The manifest and the tutorials have a form of their own and would not parse as level
        // data.
        if (name == "manifest.json" || name.find(".tutorial.") != std::string::npos) continue;
        auto data = LevelDataManager::ParseJSON<LevelData>(FileText(entry.path()), LevelDataJsonConverter::Settings);
        ASSERT_TRUE(data) << name;
        EXPECT_EQ(LevelDataCheck::Check(*data), std::nullopt) << name;
        ++count;
    }
    // The count keeps an empty or incomplete folder from passing unnoticed, as the loop alone
    // would accept it.
    EXPECT_EQ(count, 200) << "the generated levels and the board level";
}

}  // namespace
}  // namespace Tidewell::Game
