/*
 * Walks the given folders below a root and turns each regular .json file found into a path
 * relative to that root, without its extension.
 */
#include "tests/support/LayoutNames.h"

#include <algorithm>

namespace UI::Testing {

std::vector<std::string> LayoutNames(const std::filesystem::path& root, std::initializer_list<const char*> folders) {
    std::vector<std::string> names;
    for (const char* folder : folders) {
        std::error_code error;
        if (!std::filesystem::is_directory(root / folder, error)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, error)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // Relative to `root`, not to `folder`, so the folder's own name stays at the front of
            // the result.
            std::filesystem::path name = std::filesystem::relative(entry.path(), root);
            name.replace_extension();
            names.push_back(name.generic_string());
        }
    }
    // Directory iteration has no set order; sorting gives the same list on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace UI::Testing
