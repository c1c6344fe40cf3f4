/*
 * Builds a chain of levels in memory from a repeating list of enemy counts, then writes each one
 * as a JSON file. Save checks its preconditions and hands the result of Generate straight to
 * Write, where the position in the vector gives the level number: entry 0 is written as level 1.
 * Writing stops at the first failure, and files written before it stay in place.
 */
#include "core/Levels/LevelGenerator.h"

#include <stdexcept>

#include "platform/engine/Files.h"
#include "platform/i18n/Format.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {

const UI::ComponentRegistration<LevelGenerator> registration;

constexpr int EasedLevels = 10;
constexpr int WavesPerLevel = 100;

// Levels up to 10 are eased: their numbers are divided by x and cut toward zero.
int Eased(int value, bool eased, float x) { return eased ? static_cast<int>(static_cast<float>(value) / x) : value; }

}  // namespace

std::vector<Game::LevelData> LevelGenerator::Generate(int time, std::span<const int> waweEnemyCount, int levelCount) {
    if (waweEnemyCount.empty()) throw std::invalid_argument("LevelGenerator: no wave enemy counts");
    std::vector<Game::LevelData> levels;
    int start = 1;
    for (int i = 1; i <= levelCount; ++i) {
        // x falls by 0.25 a level, from 3.25 at level 1 to 1 at level 10, so one star takes 15 /
        // 3.25 = 4 waves at level 1 and the full 15 at level 10. It reaches 0 at level 14, so
        // Eased must not divide by it past level 10.
        const float x = static_cast<float>(10 - i) * 0.25f + 1;
        const bool eased = i <= EasedLevels;
        Game::LevelData level;
        level.System.Time = time;
        level.WawesForOneStar = Eased(15, eased, x);
        level.WawesForTwoStar = Eased(20, eased, x);
        level.WawesForThreeStar = Eased(30, eased, x);
        level.WawesCount = WavesPerLevel;
        level.StartWaweNumber = start;
        for (int j = 0; j < WavesPerLevel; ++j) {
            Game::GameWaweData wave;
            wave.Dely = j == 0 ? 0.0f : 20.0f;
            // The list repeats over the level: with 15 entries, wave index 15 takes entry 0 again.
            wave.EnemyCount = Eased(waweEnemyCount[static_cast<std::size_t>(j) % waweEnemyCount.size()], eased, x);
            wave.Enemies = {{EnemyType::BlueShard, 0.5f}, {EnemyType::RedShard, 0.5f}};
            level.Wawes.push_back(std::move(wave));
        }
        levels.push_back(std::move(level));
        // Level 11 therefore starts at wave 11, level 12 at 13 and level 13 at 15.
        start += eased ? 1 : 2;
    }
    return levels;
}

bool LevelGenerator::Write(const std::filesystem::path& assetsFolder, std::string_view levelName,
                           const std::vector<Game::LevelData>& levels) {
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        const std::string name = I18n::Format(levelName, number);
        if (name == levelName) {  // no placeholder, or a bad one: every level would land in one file
            Engine::Log::Error("Unable to save levels: the level name {0} has no place for the level number",
                               std::string(levelName));
            return false;
        }
        const auto text = ToJSON(levels[index]);
        if (!text) return false;
        const auto file = assetsFolder / name;
        Engine::FileStatus status = Engine::Files::CreateFolder(file.parent_path());
        if (status) status = Engine::Files::WriteAtomic(file, *text);
        if (!status) {
            Engine::Log::Error("Unable to save level {0}: {1}", number, status.Error());
            return false;
        }
    }
    return true;
}

void LevelGenerator::Save() {
    if (!_resources) {
        Engine::Log::Error("Unable to save levels: no assets folder");
        return;
    }
    // Generate throws on an empty list; checking first turns that into a logged error.
    if (waweEnemyCount.empty()) {
        Engine::Log::Error("Unable to save levels: waweEnemyCount is empty");
        return;
    }
    (void)Write(_resources->Root(), LevelName, Generate(time, waweEnemyCount));
}

}  // namespace Tidewell
