#pragma once
// Small file operations with results instead of exceptions. Errors name the path and the system's reason;
// the caller decides whether and how to log them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine {

// Success, or the error of a file operation.
class FileStatus {
public:
    FileStatus() = default;
    static FileStatus Failure(std::string error, std::error_code code = {}) {
        FileStatus status;
        status._error = error.empty() ? "Unknown file error" : std::move(error);
        status._code = code;
        return status;
    }

    bool Ok() const { return _error.empty(); }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return _error; }
    // The system's error code where there is one (std::errc::no_such_file_or_directory, ...).
    std::error_code Code() const { return _code; }

private:
    std::string _error;
    std::error_code _code;
};

// A value, or the error that kept it from being read.
template <class T>
class FileResult {
public:
    FileResult(T value) : _value(std::move(value)) {}               // NOLINT: a value converts to a success
    FileResult(FileStatus failure) : _status(std::move(failure)) {  // NOLINT: a failure converts too
        if (_status.Ok()) throw std::logic_error("FileResult made from a successful status without a value");
    }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Reading the value of a failed result is a programming error.
    const T& Value() const& {
        Check();
        return *_value;
    }
    T& Value() & {
        Check();
        return *_value;
    }
    T&& Value() && {
        Check();
        return std::move(*_value);
    }
    T ValueOr(T fallback) const& { return _value ? *_value : std::move(fallback); }
    const std::string& Error() const { return _status.Error(); }
    std::error_code Code() const { return _status.Code(); }
    const FileStatus& Status() const { return _status; }

private:
    void Check() const {
        if (!_value) throw std::logic_error("Value of a failed file result: " + _status.Error());
    }

    std::optional<T> _value;
    FileStatus _status;
};

class Files {
public:
    using Path = std::filesystem::path;

    static bool Exists(const Path& path);  // a file or a folder
    static bool FileExists(const Path& path);
    static bool FolderExists(const Path& path);

    static FileResult<std::string> ReadText(const Path& file);
    static FileResult<std::vector<std::uint8_t>> ReadBytes(const Path& file);

    // Replaces the file whole or not at all, even across a crash: the data goes to a temporary file beside it,
    // which is flushed to disk and renamed over the file; then the folder is flushed. The folder must exist.
    // One writer per file at a time. A target that exists and is no regular file is never replaced: a pipe or a
    // device is written in place (a pipe nobody reads fails at once), and a folder is refused.
    static FileStatus WriteAtomic(const Path& file, std::string_view data);
    static FileStatus WriteAtomic(const Path& file, std::span<const std::uint8_t> data);
    // Removes temporary files that an interrupted WriteAtomic of this file left; returns how many.
    static int RemoveTemporaries(const Path& file);

    static FileStatus DeleteFile(const Path& file);      // an absent file is not an error
    static FileStatus DeleteFolder(const Path& folder);  // with everything in it; an absent folder is not an error
    static FileStatus CreateFolder(const Path& folder);  // with its parents; an existing folder is not an error
    // Renames or moves a file or a folder within its file system; an existing target is refused
    // (std::errc::file_exists).
    static FileStatus Move(const Path& from, const Path& to);
    // Moves a file that cannot be used out of the way, to "<file>.corrupt-<n>" with the first n not taken, so
    // every one kept stays there to be looked at by hand; returns where it went.
    static FileResult<Path> KeepAside(const Path& file);
    // Names of the sub-folders, or of the files, in a folder, sorted.
    static FileResult<std::vector<std::string>> ListFolders(const Path& folder);
    static FileResult<std::vector<std::string>> ListFiles(const Path& folder);

    // For tests: called by WriteAtomic once the temporary file is on disk and before the rename, the moment a
    // crash is most costly. Calling _exit there simulates one. An empty function removes the hook.
    static void SetBeforeRenameHook(std::function<void(const Path& temporary)> hook);
};

}  // namespace Engine
