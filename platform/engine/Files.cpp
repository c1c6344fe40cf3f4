/*
 * Wraps POSIX calls and std::filesystem so that failures of the system come back as a status or
 * result with the path and the reason. A read gathers the whole file in one loop. A write fills a
 * uniquely named temporary file beside the target, syncs it, renames it over the target and then
 * syncs the folder; that order is what lets a crash leave either the old contents or the new.
 * Existing targets that are not regular files branch off to a write in place. Moves refuse an
 * existing target, and setting a bad file aside relies on that refusal to find a free name.
 */
#include "platform/engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

namespace Engine {

namespace {

// The hook lives in a function-local static, so it exists from first use. Nothing guards it
// against a write running on another thread, so set it before writers start.
std::function<void(const Files::Path&)>& BeforeRenameHook() {
    static std::function<void(const Files::Path&)> hook;
    return hook;
}

// Reads errno, so it has to be called before any other system call can overwrite the value.
std::error_code LastError() { return {errno, std::generic_category()}; }

FileStatus Failure(std::string_view what, const Files::Path& path, std::error_code code) {
    return FileStatus::Failure(std::string(what) + " " + path.string() + ": " + code.message(), code);
}

// Closes a descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // Closes now; close can report a failed write-back.
    bool Close() {
        // The member is cleared first so that the destructor does not close the same number again;
        // by then it could belong to another open file.
        int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

template <class Bytes>
FileResult<Bytes> ReadAll(const Files::Path& file) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) return Failure("Unable to open", file, LastError());
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return Failure("Unable to read", file, LastError());
    // Opening a folder read-only succeeds, so it is caught here with a clear reason instead of at
    // the first read.
    if (S_ISDIR(info.st_mode)) return Failure("Unable to read", file, std::make_error_code(std::errc::is_a_directory));
    Bytes data;
    // The size is only a hint for reserving: some special files report 0 and a file can grow
    // meanwhile. The loop below reads until the end whatever the size said.
    if (info.st_size > 0) data.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            // A signal arrived before any data was read; nothing is lost by trying again.
            if (errno == EINTR) continue;
            return Failure("Unable to read", file, LastError());
        }
        if (n == 0) break;
        data.insert(data.end(), buffer, buffer + n);
    }
    return data;
}

// A write may take fewer bytes than offered, so the rest is offered again: of 100000 bytes, a call
// that takes 65536 leaves 34464 for the next one. On false, errno still holds the reason and part
// of the data may have been written.
bool WriteFully(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A pipe or a device, whose node a rename would replace by a file: the data goes through it as it stands.
FileStatus WriteInPlace(const Files::Path& file, const struct stat& info, std::string_view data) {
    if (S_ISDIR(info.st_mode)) return Failure("Unable to write", file, std::make_error_code(std::errc::is_a_directory));
    // Not waiting for a reader to come: a pipe nobody reads fails here.
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid()) return Failure("Unable to write", file, LastError());
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    // Non-blocking mode was wanted for the open alone. Back in blocking mode, a full pipe makes
    // the write wait for its reader instead of failing with EAGAIN. The close comes last in the
    // chain so that an error it reports fails the write too.
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !WriteFully(fd.Get(), data.data(), data.size()) || !fd.Close())
        return Failure("Unable to write", file, LastError());
    return {};
}

const char* TemporaryMark = ".tmp-";

// The first name made in process 4242 for "a.json" is "a.json.tmp-4242-1". The process id keeps
// running programs apart and the atomic counter keeps threads apart. Staying in the target's
// folder keeps the later rename within one file system, where it can be atomic.
Files::Path TemporaryFor(const Files::Path& file) {
    static std::atomic<unsigned> counter{0};
    return Files::Path(file).concat(TemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

// A bare name such as "a.json" has an empty parent, which cannot be opened; "." stands for the
// working folder.
Files::Path FolderOf(const Files::Path& file) {
    auto folder = file.parent_path();
    return folder.empty() ? Files::Path(".") : folder;
}

FileResult<std::vector<std::string>> List(const Files::Path& folder, bool folders) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) return Failure("Unable to list", folder, error);
    std::vector<std::string> names;
    for (const auto& entry : it) {
        std::error_code kindError;
        // Links are followed, so a link to a folder counts as a folder. An entry whose kind cannot
        // be read gives false and is left out, without failing the listing.
        bool match = folders ? entry.is_directory(kindError) : entry.is_regular_file(kindError);
        if (match) names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

bool Files::Exists(const Path& path) {
    std::error_code error;
    // An error, such as a parent folder that may not be searched, gives false just like an absent
    // path.
    return std::filesystem::exists(path, error);
}

bool Files::FileExists(const Path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool Files::FolderExists(const Path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

FileResult<std::string> Files::ReadText(const Path& file) { return ReadAll<std::string>(file); }

FileResult<std::vector<std::uint8_t>> Files::ReadBytes(const Path& file) {
    return ReadAll<std::vector<std::uint8_t>>(file);
}

FileStatus Files::WriteAtomic(const Path& file, std::span<const std::uint8_t> data) {
    return WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

FileStatus Files::WriteAtomic(const Path& file, std::string_view data) {
    // A path ending in a slash, such as "saves/", has an empty file name.
    if (file.filename().empty()) return FileStatus::Failure("Unable to write " + file.string() + ": not a file name");
    struct stat info {};
    // When stat fails, as it does for a file not there yet, the code goes on to create it. Because
    // stat follows links, a link to a device is written in place as well.
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return WriteInPlace(file, info, data);
    const Path temporary = TemporaryFor(file);
    {
        // O_EXCL refuses a name already taken, so a leftover temporary file is never written into.
        // The enclosing block ends the descriptor's life before the rename.
        Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd.Valid()) return Failure("Unable to write", file, LastError());
        // Synced before the rename: otherwise a crash could leave the final name pointing at data
        // that never reached the disk.
        if (!WriteFully(fd.Get(), data.data(), data.size()) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
            // Saved before the unlink, which may change errno.
            auto error = LastError();
            ::unlink(temporary.c_str());
            return Failure("Unable to write", file, error);
        }
    }
    if (auto& hook = BeforeRenameHook()) hook(temporary);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        auto error = LastError();
        ::unlink(temporary.c_str());
        return Failure("Unable to replace", file, error);
    }
    // The rename itself is durable only once the folder is on disk.
    Descriptor folder(::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A failure here comes after the rename: the new contents are already in place, only their
    // survival of a crash is not assured.
    if (!folder.Valid() || ::fsync(folder.Get()) != 0)
        return Failure("Unable to flush the folder of", file, LastError());
    return {};
}

// For "a.json" the prefix is "a.json.tmp-", which matches files of any process, "a.json.tmp-77-3"
// included. That covers the file of a write still under way, so call this only while nobody is
// writing the target. A folder that cannot be listed counts as 0 removed.
int Files::RemoveTemporaries(const Path& file) {
    const std::string prefix = file.filename().string() + TemporaryMark;
    std::error_code error;
    std::filesystem::directory_iterator it(FolderOf(file), error);
    if (error) return 0;
    int removed = 0;
    for (const auto& entry : it) {
        auto name = entry.path().filename().string();
        std::error_code kindError;
        if (name.starts_with(prefix) && entry.is_regular_file(kindError) && ::unlink(entry.path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

FileStatus Files::DeleteFile(const Path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return Failure("Unable to delete", file, LastError());
    return {};
}

FileStatus Files::DeleteFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);  // links are removed, never followed
    if (error) return Failure("Unable to delete", folder, error);
    return {};
}

FileStatus Files::CreateFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Failure("Unable to create", folder, error);
    // Success is reported only if the path now really is a folder, not a file of that name.
    if (!FolderExists(folder))
        return Failure("Unable to create", folder, std::make_error_code(std::errc::not_a_directory));
    return {};
}

FileStatus Files::Move(const Path& from, const Path& to) {
    auto failure = [&](std::error_code code) { return Failure("Unable to move " + from.string() + " to", to, code); };
    // renameat2 refuses an existing target without a window in which one could appear.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    auto error = LastError();
    // Only these two codes can mean that the flag is not supported. Others, EEXIST among them, are
    // final; EEXIST compares equal to std::errc::file_exists, which KeepAside tests for.
    if (error.value() != EINVAL && error.value() != ENOSYS) return failure(error);
    // A file system without RENAME_NOREPLACE.
    std::error_code ignored;
    // The link itself is examined, so even a dangling link counts as an existing target.
    if (std::filesystem::symlink_status(to, ignored).type() != std::filesystem::file_type::not_found)
        return failure(std::make_error_code(std::errc::file_exists));
    if (::rename(from.c_str(), to.c_str()) != 0) return failure(LastError());
    return {};
}

// With "a.json.corrupt-1" and "-2" present, two moves are refused and the third goes to
// "a.json.corrupt-3". Any error other than a taken name ends the search, since another number
// would not help. The last failure is what the caller gets, also when all 9999 names are taken.
FileResult<Files::Path> Files::KeepAside(const Path& file) {
    FileStatus moved;
    for (int n = 1; n < 10000; ++n) {
        auto aside = Path(file).concat(".corrupt-" + std::to_string(n));
        moved = Move(file, aside);
        if (moved) return aside;
        if (moved.Code() != std::errc::file_exists) break;
    }
    return moved;
}

FileResult<std::vector<std::string>> Files::ListFolders(const Path& folder) { return List(folder, true); }

FileResult<std::vector<std::string>> Files::ListFiles(const Path& folder) { return List(folder, false); }

void Files::SetBeforeRenameHook(std::function<void(const Path& temporary)> hook) {
    BeforeRenameHook() = std::move(hook);
}

}  // namespace Engine
