#pragma once
// How long a database file's path may be. SQLite opens no file whose full path, with room for the longest
// suffix of its side files ("-journal"), is longer than its file system layer takes: 512 bytes on Linux, far
// below the system's own limit, so a folder the rest of the program uses well can still hold no database.
#include <cstddef>
#include <filesystem>

namespace Storage {

class DatabasePathLimit {
public:
    // The most bytes the full path of a database file may have.
    static std::size_t MaxBytes();
    // Whether `file`, made absolute, can be opened as a database.
    static bool Fits(const std::filesystem::path& file);
};

}  // namespace Storage
