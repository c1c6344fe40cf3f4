/*
 * Board settings go in as JSON text and come out as numbers on the game record. Two tests write a
 * level file to the device, load it through the level manager, start the game scene with it and
 * read the record's LevelSettings; the third does the same with a built-in level. Loading is
 * asynchronous, so frames have to run before the result is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Levels/ILevelDataManager.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

// A level's board numbers from its file on the device, through the level loading and the game scene's set-up.
class LevelSettingsLoad : public GameSceneFixture {
protected:
    // Writes level `id` of the player's chain on the device, with `settings` as its "settings" member, and
    // loads it as the level start does.
    std::shared_ptr<Game::Level> DeviceLevel(int id, const std::string& settings) {
        const std::string text =
            R"({"wawes": [{"enemyCount": 1, "enemies": {"blueShard": 1}, "dely": 60}], "wawesCount": 1,
                "wawesForOneStar": 1, "wawesForTwoStar": 1, "wawesForThreeStar": 1, "settings": )" +
            settings + "}";
        // The folder is the player's chain and the trailing 0 in the file name matches the second
        // argument of the load call below, so all three have to agree for the file to be found.
        const auto folder = data.Path() / "Levels" / player->Chain();
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Engine::Files::WriteAtomic(folder / (std::to_string(id) + "_0.json"), text));
        auto levels = app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
        auto task = levels->LoadLevelDataCachedAsync(id, 0, player->Chain(), Game::LevelDataSource::Any);
        // Frames drive the task; the limit of 600 turns a load that never ends into a failed
        // expectation.
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) app->GetRuntime().RunFrames(1);
        EXPECT_TRUE(task.IsCompleted());
        auto level = task.IsCompleted() ? task.Result() : nullptr;
        EXPECT_TRUE(level) << "level " << id;
        return level;
    }
};

TEST_F(LevelSettingsLoad, TheSceneSetUpTakesTheLevelFilesSettings) {
    auto level = DeviceLevel(900, R"({"moves": 25, "colorSeed": 1234, "boosterMoves": 8, "boosterJoker": 60,
        "boosterBomb": 30, "boosterRow": 10, "stars1Score": 1000, "stars2Score": 2000, "stars3Score": 3000})");
    ASSERT_TRUE(level);
    Enter(OptionsFor(level));
    ASSERT_TRUE(Loaded("Game"));
    const auto& settings = GameRecord().LevelSettings;
    EXPECT_EQ(settings.Moves, 25);
    EXPECT_EQ(settings.ColorSeed, 1234);
    EXPECT_EQ(settings.BoosterMoves, 8);
    EXPECT_EQ(settings.BoosterJoker, 60);
    EXPECT_EQ(settings.BoosterBomb, 30);
    // The key boosterRow fills BoosterPolice; the other keys share their field's name.
    EXPECT_EQ(settings.BoosterPolice, 10);
    EXPECT_EQ(settings.Stars1Score, 1000);
    EXPECT_EQ(settings.Stars2Score, 2000);
    EXPECT_EQ(settings.Stars3Score, 3000);
    // The file has no key for ArrowScore, so it stays at zero.
    EXPECT_EQ(settings.ArrowScore, 0);
}

// One bad value discards the whole block: moves is a valid 25 here, yet Moves reads 0 because
// boosterJoker is -5.
TEST_F(LevelSettingsLoad, SettingsThatDoNotReadAreLoggedAndTheLevelPlaysWithZeros) {
    auto level = DeviceLevel(901, R"({"moves": 25, "boosterJoker": -5})");
    ASSERT_TRUE(level);
    // Capturing begins before Start, since the settings are read during the scene's set-up.
    Engine::LogCapture log;
    Start(OptionsFor(level));
    ASSERT_TRUE(Loaded("Game"));
    EXPECT_EQ(log.Count("Unable to read the settings of level 901: settings.boosterJoker: -5 is negative"), 1);
    const auto& settings = GameRecord().LevelSettings;
    EXPECT_EQ(settings.Moves, 0);
    EXPECT_EQ(settings.BoosterJoker, 0);
    EXPECT_EQ(startCount, 1);
}

TEST_F(LevelSettingsLoad, AShippedLevelCarriesNoSettings) {
    auto levels = app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
    auto task = levels->LoadLevelDataCachedAsync(1, 0, "main", Game::LevelDataSource::BuiltInLevelsStorage);
    for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) app->GetRuntime().RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    auto level = task.Result();
    ASSERT_TRUE(level);
    // The member is null in the loaded data, which sets up as zeros without stopping the scene.
    EXPECT_TRUE(level->Data.Settings.IsNull());
    Enter(OptionsFor(level));
    const auto& settings = GameRecord().LevelSettings;
    EXPECT_EQ(settings.Moves + settings.ColorSeed + settings.BoosterMoves + settings.Stars1Score, 0);
}

}  // namespace
}  // namespace Tidewell::Testing
