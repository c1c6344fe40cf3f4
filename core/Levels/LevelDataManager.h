#pragma once
// Reads level files, chain manifests and tutorial files from the device copy of a chain (the persistent data
// folder) or the built-in one (the assets folder), keeps what it read, failures included, until ClearCache,
// and brings the player's chain on the device up to the content server's version.
//
// Paths holding "://" are fetched with a GET (10 s); others are read from disk. Paths holding ".gzx" are
// gzip-compressed. A missing, empty or unreadable file is no result (logged where it is a fault: an empty
// level file is one); a level file or manifest that fails its checks is a failed load too. Without a content
// server's address nothing is fetched from it, and that is said once. An exception while reading or decompressing fails the
// operation's task and caches nothing.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/Levels/ILevelDataManager.h"
#include "core/Levels/LevelDataJsonConverter.h"
#include "core/Levels/LevelsManifestJsonConverter.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"

namespace Tidewell {
class Player;
struct OnlineSettings;
}  // namespace Tidewell

namespace Tidewell::Game {

class LevelDataManager : public ILevelDataManager {
public:
    static constexpr std::string_view ChainDirectoryPath = "Levels/";
    static constexpr std::string_view ManifestFileName = "manifest.json";
    static constexpr std::string_view LevelFileName = "{0}_{1}.json";
    static constexpr std::string_view TutorialFileName = "{0}_{1}.tutorial.json.gzx";
    static constexpr std::string_view BundleFileName = "{0}{1}.zip";
    static constexpr double NetworkReadTimeoutSeconds = 10.0;

    // Bounds of one bundle download, so a stalled content server cannot hold the loading screen for good.
    struct BundleLimits {
        double ConnectTimeoutSeconds = 10.0;
        double TimeoutSeconds = 300.0;
        std::size_t MaxBytes = std::size_t{256} << 20U;
    };
    BundleLimits Bundles;

    INJECT(LevelDataManager(const Player& player, std::shared_ptr<Engine::Folders> folders, Net::HttpClient& http,
                            std::shared_ptr<OnlineSettings> online));
    // `deviceRoot` is the persistent data folder, `builtInRoot` the assets folder (either may be an address);
    // `serverURL` the content server's base address, empty when there is none.
    LevelDataManager(const Player& player, std::filesystem::path deviceRoot, std::string builtInRoot,
                     Net::HttpClient& http, std::string serverURL);
    ~LevelDataManager() override;
    LevelDataManager(const LevelDataManager&) = delete;
    LevelDataManager& operator=(const LevelDataManager&) = delete;

    Engine::Task<std::shared_ptr<Level>> LoadLevelDataAsync(int level, int cohort, std::string chain,
                                                            LevelDataSource source,
                                                            std::shared_ptr<const LevelsManifest> manifest) override;
    Engine::Task<std::shared_ptr<Level>> LoadLevelDataCachedAsync(int level, int cohort, std::string chain,
                                                                  LevelDataSource source) override;
    Engine::Task<std::shared_ptr<const LevelsManifest>> LoadManifestAsync(std::string chain,
                                                                          LevelDataSource source) override;
    Engine::Task<std::shared_ptr<const LevelsManifest>> LoadManifestCachedAsync(std::string chain,
                                                                                LevelDataSource source) override;
    Engine::Task<std::shared_ptr<const LevelsManifest>> LoadRemoteManifestAsync(std::string chain) override;
    Engine::Task<std::shared_ptr<const LevelsManifest>> LoadRemoteManifestCachedAsync(std::string chain) override;
    LevelData& PrepareLevelData(LevelData& levelData, int level) override;
    LevelData& ShuffleLevelData(LevelData& levelData, int levelPattern) override;
    TutorialData& PrepareTutorialData(int height, TutorialData& tutorialData) override;
    bool DeleteLevelsChainsExceptActual(const std::string& chain) override;
    Engine::Task<bool> SyncLevelsWithRemoteAsync(std::string chain) override;
    void ClearCache() override;

    // The board-preparation hooks: nothing to prepare in these levels.
    void PrepareTasks(LevelData& /*levelData*/) {}
    void PrepareColorQueues(LevelData& /*levelData*/) {}
    void ForceColorChips(LevelData& /*levelData*/) {}
    void ForceColorChipsOut(LevelData& /*levelData*/) {}
    void UpdateCascadingEventSubstitute(LevelData& /*levelData*/) {}
    // Whether `level` is the player's current level.
    bool ShouldForceColor(const LevelData& levelData, int level) const;
    // The colour indices whose weight is above 0, in order.
    static std::vector<int> GeneratePicks(const std::vector<float>& weights);

    // `text` as T; none for an absent or empty text (not logged) or one that does not read (logged).
    template <class T>
    static std::optional<T> ParseJSON(const std::optional<std::string>& text, Json::Naming settings) {
        if (!text || text->empty()) return std::nullopt;
        T value{};
        if (auto result = Json::Read(*text, value, settings); !result) {
            Engine::Log::Error("Unable to parse json data: {0}", result.Error());
            return std::nullopt;
        }
        return value;
    }

    // Bundles: one GET whose body goes into the file (a partial file is removed); bounded in time.
    Engine::Task<bool> DownloadLevelsBundle(std::string bundleFileURL, std::filesystem::path bundleFilePath);
    // Every file entry of the zip into the folder, on a worker thread (Archive::ZipExtraction); false when the
    // archive cannot be read or an entry is refused. Ending the manager stops the worker and waits for it.
    Engine::Task<bool> UnpackLevelsBundleFile(std::filesystem::path bundleFilePath,
                                              std::filesystem::path targetDirectoryPath);
    // Compact JSON with the manifest settings, replacing the file; throws when it cannot be written.
    static void StoreManifestInFile(const LevelsManifest& manifest, const std::filesystem::path& targetFilePath);

    // A chain name that may name a folder: letters, digits, "_" and "-".
    static bool IsValidChainName(std::string_view chain);

private:
    using LevelKey = std::tuple<int, int, std::string, LevelDataSource>;
    using ManifestKey = std::tuple<std::string, LevelDataSource>;

    // Runs `body(result)` as a routine of this manager; its end completes the task, an exception faults it.
    template <class T, class Body>
    Engine::Task<T> Start(Body body);
    template <class T, class Body>
    static Engine::Routine Complete(Body body, std::shared_ptr<Engine::TaskCompletionSource<T>> done);

    Engine::Routine LoadLevelDataRoutine(int level, int cohort, std::string chain, LevelDataSource source,
                                         std::shared_ptr<Level>& out);
    Engine::Routine LoadLevelDataCachedRoutine(int level, int cohort, std::string chain, LevelDataSource source,
                                               std::shared_ptr<Level>& out);
    Engine::Routine LoadLevelDataInternal(int level, int cohort, const std::string& chain, LevelDataSource source,
                                          std::shared_ptr<Level>& out);
    Engine::Routine LoadManifestRoutine(std::string chain, LevelDataSource source,
                                        std::shared_ptr<const LevelsManifest>& out);
    Engine::Routine LoadManifestCachedRoutine(std::string chain, LevelDataSource source,
                                              std::shared_ptr<const LevelsManifest>& out);
    Engine::Routine LoadRemoteManifestRoutine(std::string chain, std::shared_ptr<const LevelsManifest>& out);
    Engine::Routine LoadRemoteManifestCachedRoutine(std::string chain, std::shared_ptr<const LevelsManifest>& out);
    Engine::Routine LoadTextContentBySource(std::string path, LevelDataSource source, std::optional<std::string>& out);
    Engine::Routine LoadAnySourceTextContent(std::string path, std::optional<std::string>& out);
    Engine::Routine LoadFileUsingNetwork(std::string url, std::optional<std::string>& out);
    Engine::Routine SyncRoutine(std::string chain, bool& out);
    Engine::Routine DownloadRoutine(std::string url, std::filesystem::path file, bool& out);
    Engine::Routine UnpackRoutine(std::filesystem::path bundle, std::filesystem::path folder, bool& out);

    // The manifest read from `where` when it passes its checks; a refused one is logged.
    static std::shared_ptr<const LevelsManifest> CheckedManifest(std::optional<LevelsManifest> manifest,
                                                                 const std::string& where);
    // Whether there is a content server; the first time there is none, says so (information).
    bool ServerConfigured();
    // Drops the cached levels and manifests of a chain that was just replaced.
    void ForgetChain(const std::string& chain);
    // The file of `path` in that one storage when it is there and empty.
    std::optional<std::filesystem::path> EmptyFile(const std::string& path, LevelDataSource source) const;
    static std::optional<std::string> ReadTextFileInDeviceFileSystem(const std::filesystem::path& path);
    static std::optional<std::string> ReadBinaryFileInDeviceFileSystem(const std::filesystem::path& path);
    // The content server's address of a file of a chain.
    std::string RemoteAddress(std::string_view chain, std::string_view fileName) const;
    std::filesystem::path LevelsFolder() const;

    const Player& _player;
    std::filesystem::path _deviceRoot;
    std::string _builtInRoot;
    Net::HttpClient& _http;
    std::string _serverURL;
    std::map<LevelKey, std::shared_ptr<Level>> _levelDataCache;
    std::map<ManifestKey, std::shared_ptr<const LevelsManifest>> _manifestCache;
    std::map<std::string, std::shared_ptr<const LevelsManifest>> _remoteManifestCache;
    bool _unconfiguredReported = false;
    Engine::RoutineHost _routines;  // last: its routines use everything above
};

}  // namespace Tidewell::Game
