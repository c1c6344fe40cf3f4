// Any text read as a level file: parsing never crashes, and a level that passes the checks can be played (its
// wave counts lie within its wave list, every wave that starts can draw an enemy).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Levels/LevelDataCheck.h"
#include "core/Levels/LevelDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    using Tidewell::Game::LevelDataManager;
    const auto level =
        LevelDataManager::ParseJSON<Tidewell::Game::LevelData>(text, Tidewell::Game::LevelDataJsonConverter::Settings);
    if (!level || Tidewell::Game::LevelDataCheck::Check(*level)) return 0;
    if (level->WawesCount < 1 || static_cast<std::size_t>(level->WawesCount) > level->Wawes.size()) std::abort();
    for (int i = 0; i < level->WawesCount; ++i) {
        const auto& wave = level->Wawes[static_cast<std::size_t>(i)];
        bool drawable = false;
        for (const auto& [type, weight] : wave.Enemies) drawable = drawable || weight > 0;
        if (wave.EnemyCount < 1 || !drawable || wave.Dely < 0) std::abort();
    }
    return 0;
}
