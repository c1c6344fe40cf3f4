#pragma once
// Where tests keep their pictures for a look: TIDEWELL_SHOTS_DIR when set, else screenshots/ beside the
// build's assets; `kind` names a subfolder. The folder is made on the way.
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace Tidewell::Testing {

inline std::filesystem::path ShotsFolder(std::string_view kind = {}) {
    const char* chosen = std::getenv("TIDEWELL_SHOTS_DIR");
    std::filesystem::path folder = chosen != nullptr && *chosen != '\0'
                                       ? std::filesystem::path(chosen)
                                       : std::filesystem::path(TIDEWELL_ASSETS_DIR).parent_path() / "screenshots";
    if (!kind.empty()) folder /= kind;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace Tidewell::Testing
