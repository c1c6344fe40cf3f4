#pragma once
// Finds, reads and caches level files, chain manifests and tutorial files, from the device copy or the
// built-in one, and brings a chain on the device up to the content server's version. Every asynchronous
// operation completes on the main thread. Cached answers, none included, stand until ClearCache.
#include <memory>
#include <optional>
#include <string>

#include "core/Levels/Level.h"
#include "core/Levels/LevelDataSource.h"
#include "core/Levels/LevelsManifest.h"
#include "platform/engine/Task.h"

namespace Tidewell::Game {

class ILevelDataManager {
public:
    virtual ~ILevelDataManager() = default;

    // `manifest` may be null; loading does not depend on it.
    virtual Engine::Task<std::shared_ptr<Level>> LoadLevelDataAsync(int level, int cohort, std::string chain,
                                                                    LevelDataSource source,
                                                                    std::shared_ptr<const LevelsManifest> manifest) = 0;
    virtual Engine::Task<std::shared_ptr<Level>> LoadLevelDataCachedAsync(int level, int cohort, std::string chain,
                                                                          LevelDataSource source) = 0;
    virtual Engine::Task<std::shared_ptr<const LevelsManifest>> LoadManifestAsync(std::string chain,
                                                                                  LevelDataSource source) = 0;
    virtual Engine::Task<std::shared_ptr<const LevelsManifest>> LoadManifestCachedAsync(std::string chain,
                                                                                        LevelDataSource source) = 0;
    virtual Engine::Task<std::shared_ptr<const LevelsManifest>> LoadRemoteManifestAsync(std::string chain) = 0;
    virtual Engine::Task<std::shared_ptr<const LevelsManifest>> LoadRemoteManifestCachedAsync(std::string chain) = 0;
    // The board's level preparation hooks: they give back the very record.
    virtual LevelData& PrepareLevelData(LevelData& levelData, int level) = 0;
    virtual LevelData& ShuffleLevelData(LevelData& levelData, int levelPattern) = 0;
    // Stored cell (x, y) becomes board cell (x + 1, height - y), in place.
    virtual TutorialData& PrepareTutorialData(int height, TutorialData& tutorialData) = 0;
    virtual bool DeleteLevelsChainsExceptActual(const std::string& chain) = 0;
    virtual Engine::Task<bool> SyncLevelsWithRemoteAsync(std::string chain) = 0;
    virtual void ClearCache() = 0;
};

}  // namespace Tidewell::Game
