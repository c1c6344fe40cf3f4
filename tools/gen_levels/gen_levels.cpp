// Writes the built-in level chain that the player starts with into the assets folder:
//     tidewell_gen_levels <config>/Config/Application.json <assets>
// makes <assets>/Levels/<DefaultLevelsChain>/1_0.json ... 199_0.json and its "manifest.json".
#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "core/Levels/LevelGenerator.h"
#include "core/Levels/LevelsManifest.h"
#include "platform/engine/Files.h"
#include "platform/json/Json.h"

namespace {

// A chain name becomes one folder name.
bool IsFolderName(const std::string& name) {
    // An empty name would drop the folder level, ".." would climb out of Levels, and a separator
    // as in "a/b" would make two levels, so each of these is refused.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tidewell_gen_levels <Config/Application.json> <assets folder>\n");
        return 2;
    }
    const std::filesystem::path settingsFile = argv[1];
    const std::filesystem::path assets = argv[2];

    std::string chain;
    // An unreadable file, malformed JSON, a missing key and a value that is not a string all end
    // in the one handler below, with exit code 1; code 2 is kept for a wrong argument count.
    try {
        const auto settings = Engine::Files::ReadText(settingsFile);
        if (!settings) throw std::runtime_error(settings.Error());
        chain = nlohmann::json::parse(settings.Value()).at("DefaultLevelsChain").get<std::string>();
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "%s: no DefaultLevelsChain: %s\n", settingsFile.c_str(), exception.what());
        return 1;
    }
    if (!IsFolderName(chain)) {
        std::fprintf(stderr, "%s: DefaultLevelsChain \"%s\" is not a folder name\n", settingsFile.c_str(),
                     chain.c_str());
        return 1;
    }

    Tidewell::LevelGenerator generator;
    // Only the chain is filled in here and {0} stays for the level number: chain "Main" gives
    // "Levels/Main/{0}_0.json", so level 1 is Levels/Main/1_0.json.
    generator.LevelName = "Levels/" + chain + "/{0}_0.json";
    const auto levels = Tidewell::LevelGenerator::Generate(generator.time, generator.waweEnemyCount);
    // The levels go first, so a failure here returns before a manifest announces levels that were
    // not written.
    if (!Tidewell::LevelGenerator::Write(assets, generator.LevelName, levels)) return 1;

    Tidewell::Game::LevelsManifest manifest;
    // Time is the same value that was passed to Generate, which keeps the manifest in step with
    // the level files.
    manifest.Time = generator.time;
    manifest.MaxLevel = Tidewell::LevelGenerator::LevelCount;
    const auto manifestFile = assets / "Levels" / chain / "manifest.json";
    if (const auto status =
            Engine::Files::WriteAtomic(manifestFile, Json::Write(manifest, Json::Naming::SnakeCaseEachCapital));
        !status) {
        std::fprintf(stderr, "%s\n", status.Error().c_str());
        return 1;
    }
    return 0;
}
