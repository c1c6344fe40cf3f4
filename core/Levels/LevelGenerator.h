#pragma once
// A developer component that writes a whole chain of generated levels into the built-in assets folder. Save()
// has no caller in the game: a control of a developer scene runs it. The build makes the shipped chain with the
// same generation (tools/gen_levels).
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Levels/Level.h"
#include "core/Views/View.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/json/Json.h"

namespace Tidewell {

class LevelGenerator : public View, public Inject::IInjectable {
public:
    static constexpr int LevelCount = 199;
    static constexpr int DefaultTime = 1638868497;

    // Where level i goes below the assets folder: "{0}" is the level number.
    std::string LevelName = "Levels/mobile1/{0}_0.json";
    std::vector<Game::GameWaweData> Wawes;              // not used by Save
    std::optional<Game::LevelData::SystemData> System;  // not used by Save
    int time = DefaultTime;                             // NOLINT(readability-identifier-naming): the setting's name
    std::vector<int> waweEnemyCount{12, 15, 20, 12, 15, 20, 15, 12, 15, 15, 15, 12, 15, 20, 12};  // NOLINT: as above

    JSON_FIELDS(LevelName, Wawes, System, time, waweEnemyCount)

    INJECT_METHOD(std::shared_ptr<Engine::Resources> resources) { _resources = std::move(resources); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    // Writes levels 1 to LevelCount, replacing any file; logs and stops at the first failure.
    void Save();

    // Compact JSON, member names as declared, absent values as null; none (and an error logged) on failure.
    template <class T>
    static std::optional<std::string> ToJSON(const T& content) {
        try {
            return Json::Write(content, Json::Naming::Exact);
        } catch (const std::exception& exception) {
            Engine::Log::Error("Unable to parse json data: {0}", exception.what());
            return std::nullopt;
        }
    }

    // The generated chain: entry i - 1 is level i. `waweEnemyCount` must not be empty.
    static std::vector<Game::LevelData> Generate(int time, std::span<const int> waweEnemyCount,
                                                 int levelCount = LevelCount);
    // Writes each level through ToJSON to assetsFolder / levelName formatted with its number, making the
    // folders; false (logged) at the first level that cannot be written.
    static bool Write(const std::filesystem::path& assetsFolder, std::string_view levelName,
                      const std::vector<Game::LevelData>& levels);

private:
    std::shared_ptr<Engine::Resources> _resources;
};

}  // namespace Tidewell
