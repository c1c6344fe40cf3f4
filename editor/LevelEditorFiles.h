#pragma once
// The level editor's files: gzip in and out, a level file's text, the tutorial file beside a level, and the
// level number a file name gives.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tidewell::LevelEditor {

struct LevelEditorFiles {
    static constexpr std::string_view LevelExtension = ".json.gzx";

    // Gzip bytes of a text.
    static std::vector<std::uint8_t> Zip(std::string_view text);
    // A file's text, decompressed when its name ends in ".gzx". None for a missing file; `error` (when given)
    // then says why: the file is missing, unreadable or no gzip stream.
    static std::optional<std::string> LoadAnySourceTextContent(const std::filesystem::path& path,
                                                               std::string* error = nullptr);
    // The tutorial steps beside a level: the file name's ".json" becomes ".tutorial.json" (the folders are left
    // alone) and the name ends in ".gzx", since the steps are always written compressed. Empty for a path
    // whose file name has no ".json".
    static std::filesystem::path TutorialPath(const std::filesystem::path& levelPath);
    // The file name without its last extension, cut before its first remaining point: 12.json.gzx gives 12.
    static std::string ReadLevelNumber(const std::filesystem::path& levelPath);
    // The level number of a copy: 12 gives 12-1, 12-1 gives 12-2, 12-x gives 12-1, 12-3-5 gives 12-4.
    static std::string CopyLevelNumber(const std::string& number);
};

}  // namespace Tidewell::LevelEditor
