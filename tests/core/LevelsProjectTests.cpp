/*
 * Starts the application over an empty data folder and checks that its container hands out a
 * manager that reads the built-in chain.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestApplication.h"
#include "core/Levels/ILevelDataManager.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Game {
namespace {

TEST(LevelsInProject, TheProjectContainerLoadsTheBuiltInChain) {
    TestKit::TempFolder data("levels-project");
    auto app = Testing::MakeApplication(data.Path());
    app->Start();
    app->GetRuntime().RunFrames(4);
    ASSERT_FALSE(app->Failed());
    auto manager = app->Project().GetContainer()->Resolve<ILevelDataManager>();
    ASSERT_TRUE(manager);
    auto task = manager->LoadLevelDataCachedAsync(1, 0, "main", LevelDataSource::Any);
    // The condition is tried as frames run, and the limit of 100 turns a task that never ends into
    // a failure instead of a hang.
    ASSERT_TRUE(app->GetRuntime().RunUntil([&] { return task.IsCompleted(); }, 100));
    ASSERT_TRUE(task.Result());
    EXPECT_EQ(task.Result()->Id, 1);
    auto manifest = manager->LoadManifestCachedAsync("main", LevelDataSource::BuiltInLevelsStorage);
    ASSERT_TRUE(app->GetRuntime().RunUntil([&] { return manifest.IsCompleted(); }, 100));
    ASSERT_TRUE(manifest.Result());
    EXPECT_EQ(manifest.Result()->MaxLevel, 199);
    // No content server in the shipped settings: the sync fails at once and leaves the device alone.
    auto sync = manager->SyncLevelsWithRemoteAsync("main");
    ASSERT_TRUE(app->GetRuntime().RunUntil([&] { return sync.IsCompleted(); }, 100));
    EXPECT_FALSE(sync.Result());
    // The data folder began empty, so a Levels folder here would mean that a load or the sync had
    // written to the device.
    EXPECT_FALSE(std::filesystem::exists(data / "Levels"));
}

}  // namespace
}  // namespace Tidewell::Game
