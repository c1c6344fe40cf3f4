/*
 * Maps text keys to open or closed flags and keeps those flags in a JSON file. A single table ties
 * each key either to a plain bool member or to a slot in one of two lists, and Set and Get both
 * look keys up there. Read always returns a usable cache, falling back to the defaults, and it
 * fills up short lists because Set and Get index them without a bounds check.
 */
#include "editor/LevelEditorUICache.h"

#include <utility>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"

namespace Tidewell::LevelEditor {

namespace {

// One row of the table. When flag is not null it decides alone and category is ignored.
struct Key {
    std::string_view name;
    bool LevelEditorUICache::*flag;
    int category;  // an index of categories, or of settings plus 10, or -1
};

// A -1 may stand only beside a flag, as it would otherwise be used as an index. A new list row
// also needs its slot in the default lists of the header.
constexpr Key Keys[] = {
    {"level", &LevelEditorUICache::level, -1},
    {"elements", &LevelEditorUICache::elements, -1},
    {"actions", &LevelEditorUICache::actions, -1},
    {"field", &LevelEditorUICache::field, -1},
    {"catElements", nullptr, 0},
    {"catDecorators", nullptr, 1},
    {"catCells", nullptr, 2},
    {"catFloors", nullptr, 3},
    {"catOther", nullptr, 4},
    {"settingsTasks", nullptr, 10},
    {"settingsBasic", nullptr, 11},
    {"settingsGenerator", nullptr, 12},
    {"settingsQueue", nullptr, 13},
    {"settingsBoosterQueue", nullptr, 14},
};

// The pointer leads into the constant table, so it stays valid; null means an unknown key.
const Key* Find(std::string_view key) {
    for (const Key& k : Keys)
        if (k.name == key) return &k;
    return nullptr;
}

}  // namespace

bool LevelEditorUICache::Set(std::string_view key, bool value) {
    const Key* k = Find(key);
    if (k == nullptr) return false;
    if (k->flag != nullptr) this->*(k->flag) = value;
    else if (k->category >= 10) settings[static_cast<std::size_t>(k->category - 10)] = value;
    else categories[static_cast<std::size_t>(k->category)] = value;
    return true;
}

// An unknown key gives false, just as a closed section does, so a caller cannot tell the two
// apart.
bool LevelEditorUICache::Get(std::string_view key) const {
    const Key* k = Find(key);
    if (k == nullptr) return false;
    if (k->flag != nullptr) return this->*(k->flag);
    if (k->category >= 10) return settings[static_cast<std::size_t>(k->category - 10)];
    return categories[static_cast<std::size_t>(k->category)];
}

LevelEditorUICache LevelEditorUICache::Read(const std::filesystem::path& folder) {
    const auto file = folder / FileName;
    LevelEditorUICache cache;
    if (Engine::Files::FileExists(file)) {
        auto text = Engine::Files::ReadText(file);
        // Parsed into a second object, so a read that fails halfway leaves the defaults in cache
        // untouched.
        LevelEditorUICache read;
        if (text) {
            if (auto result = Json::Read(text.Value(), read); result) {
                // A short list keeps the defaults of the flags it leaves out.
                for (std::size_t i = read.categories.size(); i < cache.categories.size(); ++i)
                    read.categories.push_back(cache.categories[i]);
                // A file with settings of just [true] gets entries 1 to 9 from the defaults, so
                // settings[1] becomes true. A longer list is left as it is.
                for (std::size_t i = read.settings.size(); i < cache.settings.size(); ++i)
                    read.settings.push_back(cache.settings[i]);
                return read;
            } else
                Engine::Log::Error("Unable to read the editor's interface cache {0}: {1}", file.string(),
                                   result.Error());
        } else {
            Engine::Log::Error("Unable to read the editor's interface cache: {0}", text.Error());
        }
        (void)Engine::Files::KeepAside(file);
    }
    // Reached when the file was missing or did not read; the defaults then take its place on disk.
    cache.Write(folder);
    return cache;
}

// A failure is only logged; the flags in memory stay as they are.
void LevelEditorUICache::Write(const std::filesystem::path& folder) const {
    if (auto made = Engine::Files::CreateFolder(folder); !made) {
        Engine::Log::Error("Unable to write the editor's interface cache: {0}", made.Error());
        return;
    }
    if (auto written = Engine::Files::WriteAtomic(folder / FileName, Json::Write(*this)); !written)
        Engine::Log::Error("Unable to write the editor's interface cache: {0}", written.Error());
}

}  // namespace Tidewell::LevelEditor
