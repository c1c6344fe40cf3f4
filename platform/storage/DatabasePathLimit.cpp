#include "platform/storage/DatabasePathLimit.h"

#include <sqlite3.h>

#include <string_view>
#include <system_error>

namespace Storage {

namespace {
// The pager sizes its side files' names from the main file's: "-journal" is the longest suffix.
constexpr std::string_view LongestSuffix = "-journal";
}  // namespace

std::size_t DatabasePathLimit::MaxBytes() {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const auto most = static_cast<std::size_t>(vfs != nullptr ? vfs->mxPathname : 0);
    return most > LongestSuffix.size() ? most - LongestSuffix.size() : 0;
}

bool DatabasePathLimit::Fits(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(file, error);
    return !error && full.native().size() <= MaxBytes();
}

}  // namespace Storage
