/*
 * Checks the generator that makes the built-in chain of 199 levels, at three stages: the level
 * data in memory, the JSON text, and the files on disk. The in-memory tests use the generator's
 * default settings, and the saving tests point it at a temporary assets folder through Construct
 * before calling Save. The last test reads the assets folder that the build produced, so it
 * depends on the build having run the generator first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Levels/Level.h"
#include "core/Levels/LevelGenerator.h"
#include "core/Levels/LevelsManifest.h"
#include "core/Settings/ApplicationSettings.h"
#include "platform/json/Json.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Tidewell::LevelGenerator;
using Tidewell::Game::LevelData;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives empty text,
// not an error.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<LevelData> Generated() {
    const LevelGenerator generator;
    return LevelGenerator::Generate(generator.time, generator.waweEnemyCount);
}

TEST(LevelGeneratorTest, EasedAndPlainLevelsHaveTheirNumbers) {
    // One row holds a level's number, its three star thresholds, its starting wave and the enemy
    // counts of its first waves.
    struct Case {
        int level;
        int one, two, three;
        int start;
        std::vector<int> firstEnemies;
    };
    // Levels 1 and 5 have lower thresholds and smaller waves; from 10 on the rows share the full
    // numbers. The starting wave equals the level up to 11, then rises by two per level, which
    // fits 2 * level - 11: 12 gives 13 and 199 gives 387.
    const std::vector<Case> cases{
        {1, 4, 6, 9, 1, {3, 4, 6}},         {5, 6, 8, 13, 5, {5, 6, 8}},        {10, 15, 20, 30, 10, {12, 15, 20}},
        {11, 15, 20, 30, 11, {12, 15, 20}}, {12, 15, 20, 30, 13, {12, 15, 20}}, {199, 15, 20, 30, 387, {12, 15, 20}},
    };
    const auto levels = Generated();
    ASSERT_EQ(levels.size(), 199U);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Level numbers start at 1 and the vector at 0, so level 199 is the last element.
        const LevelData& level = levels[static_cast<std::size_t>(c.level - 1)];
        EXPECT_EQ(level.WawesForOneStar, c.one);
        EXPECT_EQ(level.WawesForTwoStar, c.two);
        EXPECT_EQ(level.WawesForThreeStar, c.three);
        EXPECT_EQ(level.StartWaweNumber, c.start);
        EXPECT_EQ(level.WawesCount, 100);
        EXPECT_EQ(level.System.Time, 1638868497);
        ASSERT_EQ(level.Wawes.size(), 100U);
        for (std::size_t j = 0; j < c.firstEnemies.size(); ++j) EXPECT_EQ(level.Wawes[j].EnemyCount, c.firstEnemies[j]);
        // The first wave comes without a delay; the later ones checked here wait 20.
        EXPECT_EQ(level.Wawes[0].Dely, 0.0f);
        EXPECT_EQ(level.Wawes[1].Dely, 20.0f);
        EXPECT_EQ(level.Wawes[99].Dely, 20.0f);
        const Json::OrderedMap<float, Tidewell::EnemyType> enemies{{Tidewell::EnemyType::BlueShard, 0.5f},
                                                                   {Tidewell::EnemyType::RedShard, 0.5f}};
        EXPECT_EQ(level.Wawes[50].Enemies, enemies);
    }
    // The 15 counts repeat over the 100 waves: wave 15 is the first count again.
    EXPECT_EQ(levels[10].Wawes[15].EnemyCount, 12);
    // Index 14 is the last of the 15 counts and happens to equal the first, so index 13 with its
    // 20 is checked too, to tell the end of one round from the start of the next.
    EXPECT_EQ(levels[10].Wawes[14].EnemyCount, 12);
    EXPECT_EQ(levels[10].Wawes[13].EnemyCount, 20);
}

TEST(LevelGeneratorTest, ToJsonWritesDeclaredNamesCompactWithNulls) {
    const auto level = LevelGenerator::ToJSON(Generated()[0]);
    ASSERT_TRUE(level);
    EXPECT_NE(level->find("\"StartWaweNumber\":1"), std::string::npos);
    EXPECT_NE(level->find("\"Enemies\":{\"BlueShard\":0.5,\"RedShard\":0.5}"), std::string::npos);
    EXPECT_NE(level->find("\"System\":{\"Time\":1638868497}"), std::string::npos);
    EXPECT_EQ(level->find('\n'), std::string::npos);

    const LevelGenerator generator;
    // The generator's own settings go through the same ToJSON. Its unset System must appear as
    // null, not be left out.
    const auto settings = LevelGenerator::ToJSON(generator);
    ASSERT_TRUE(settings);
    EXPECT_NE(settings->find("\"System\":null"), std::string::npos);
}

TEST(LevelGeneratorTest, SaveWritesTheChainBelowTheAssetsFolder) {
    TestKit::TempFolder assets("levels");
    LevelGenerator generator;
    // Construct has to come before Save, as it supplies the resources rooted at the temporary
    // folder.
    generator.Construct(std::make_shared<Engine::Resources>(assets.Path()));
    // A stale file is placed where level 7 belongs. Save must replace it, which the parse and the
    // starting wave of 7 confirm at the end.
    assets.Write("Levels/mobile1/7_0.json", "old");

    generator.Save();

    for (int i = 1; i <= 199; ++i)
        EXPECT_TRUE(fs::is_regular_file(assets / "Levels/mobile1" / (std::to_string(i) + "_0.json")));
    EXPECT_FALSE(fs::exists(assets / "Levels/mobile1/200_0.json"));
    LevelData level7;
    ASSERT_TRUE(Json::Read(ReadText(assets / "Levels/mobile1/7_0.json"), level7));
    EXPECT_EQ(level7.StartWaweNumber, 7);
}

TEST(LevelGeneratorTest, BadLevelNameWritesNothing) {
    TestKit::TempFolder assets("levels");
    LevelGenerator generator;
    generator.Construct(std::make_shared<Engine::Resources>(assets.Path()));
    // This name has no slot for the level number, so all levels would land in one file; the next
    // one has only slot {1}. Neither save may even create the Levels folder.
    generator.LevelName = "Levels/mobile1/level.json";
    generator.Save();
    generator.LevelName = "Levels/mobile1/{1}_0.json";
    generator.Save();
    EXPECT_FALSE(fs::exists(assets / "Levels"));
}

// The build writes the player's chain: "Config/Application"'s DefaultLevelsChain.
TEST(LevelGeneratorTest, BuiltInChainIsInTheAssetsFolder) {
    Tidewell::ApplicationSettings settings;
    ASSERT_TRUE(Json::Read(ReadText(fs::path(TIDEWELL_CONFIG_DIR) / "Config/Application.json"), settings));
    // The folder name is taken from the configuration, so the test follows a change of the default
    // chain.
    const fs::path chain = fs::path(TIDEWELL_ASSETS_DIR) / "Levels" / settings.DefaultLevelsChain;

    int files = 0;
    for (const auto& item : fs::directory_iterator(chain))
        if (item.path().filename().string().ends_with("_0.json")) ++files;
    // The generated levels and the board level that config/ ships beside them.
    EXPECT_EQ(files, 200);

    // The parsed values alone would not show whether a key was written, since a missing one could
    // leave the same default. The text is therefore searched as well, for max_level and for the
    // empty hard_levels list.
    Tidewell::Game::LevelsManifest manifest;
    const std::string text = ReadText(chain / "manifest.json");
    ASSERT_TRUE(Json::Read(text, manifest, Json::Naming::SnakeCaseEachCapital));
    EXPECT_EQ(manifest.Time, 1638868497);
    EXPECT_EQ(manifest.MaxLevel, 199);
    EXPECT_EQ(manifest.BundleSize, 0);
    EXPECT_EQ(manifest.BundlePrefix, "");
    EXPECT_TRUE(manifest.BundleHashes.Empty());
    EXPECT_TRUE(manifest.Config.HardLevels.empty());
    EXPECT_NE(text.find("\"max_level\":199"), std::string::npos);
    EXPECT_NE(text.find("\"config\":{\"hard_levels\":[]}"), std::string::npos);

    // Read back as the game reads level files: keys without regard to case.
    LevelData level12;
    ASSERT_TRUE(Json::Read(ReadText(chain / "12_0.json"), level12, Json::Naming::CamelCase));
    EXPECT_EQ(level12.StartWaweNumber, 13);
    EXPECT_EQ(level12.Wawes.size(), 100U);
}

}  // namespace
