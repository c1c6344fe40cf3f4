#pragma once
// A temporary folder that removes itself: created on construction (emptied first with `overwrite`), deleted with
// everything in it by Dispose() or at the latest by the destructor. Input/output errors of the file system are
// swallowed (a folder already gone or moved away is nothing to do); a denied access throws
// std::filesystem::filesystem_error to the caller.
#include <filesystem>

namespace Tidewell {

class TempStorage {
public:
    TempStorage(std::filesystem::path path, bool overwrite);
    ~TempStorage();
    TempStorage(const TempStorage&) = delete;
    TempStorage& operator=(const TempStorage&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Deletes the folder with its contents when it exists.
    void Clear();
    // Creates the folder (and its parents) when it does not exist.
    void Create();
    // Clear(); once disposed, the destructor does nothing.
    void Dispose();

private:
    std::filesystem::path _path;
    bool _disposed = false;  // the destructor leaves a disposed storage's path alone
};

}  // namespace Tidewell
