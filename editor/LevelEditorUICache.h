#pragma once
// Which of the editor's panels and sections are open, kept across runs as compact JSON in the cache folder
// ("crvo_le_uicache.json"). A key names one flag; a key of no flag changes nothing.
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/json/Fields.h"

namespace Tidewell::LevelEditor {

struct LevelEditorUICache {
    static constexpr const char* FileName = "crvo_le_uicache.json";

    bool level = true;
    bool elements = true;
    bool actions = true;
    bool field = true;
    std::vector<bool> categories{true, false, false, false, false};
    std::vector<bool> settings{false, true, false, false, false, false, false, false, false, false};

    JSON_FIELDS(level, elements, actions, field, categories, settings)

    // False for a key that names no flag.
    bool Set(std::string_view key, bool value);
    bool Get(std::string_view key) const;

    // The cache in `folder`; a missing file gives the defaults, which are written at once. A file that does not
    // read is kept aside, logged, and replaced by the defaults.
    static LevelEditorUICache Read(const std::filesystem::path& folder);
    void Write(const std::filesystem::path& folder) const;
};

}  // namespace Tidewell::LevelEditor
