/*
 * Chooses the data folder and opens it together with the assets folder. Choosing only computes a
 * path; opening creates the folder, locks it and passes the lock to the resulting object, whose
 * copies share it. Locking has three outcomes: a held descriptor, a null pointer after a warning
 * when no lock can be had, and a failure when someone else holds the folder. Only the last one
 * stops the opening.
 */
#include "platform/engine/Folders.h"

#include "platform/engine/Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Engine {

namespace {

constexpr const char* AppFolder = "tidewell";

// An unset variable and an empty one both give "", so callers treat them alike.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Normalizing works on the text alone: "data/../x" in working folder /srv becomes "/srv/x",
// without looking at links. If the working folder cannot be determined, the path stays relative.
Folders::Path Absolute(const Folders::Path& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    return (error ? path : absolute).lexically_normal();
}

Folders::Path HomeFolder() {
    if (auto home = Variable("HOME"); !home.empty()) return home;
    // Without HOME, the user database is asked. Its result points to storage that later calls may
    // reuse, so the return copies it into a path.
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr && *user->pw_dir)
        return user->pw_dir;
    return {};
}

std::error_code LastError() { return {errno, std::generic_category()}; }

// The descriptor of the data folder's lock file, held with an exclusive lock; null when no lock could be taken.
FileResult<std::shared_ptr<const int>> Lock(const Folders::Path& folder) {
    const auto file = folder / Folders::LockFileName;
    // O_CLOEXEC keeps the descriptor out of programs started from here; an inherited copy would
    // hold the lock after this program ends.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("The data folder {0} is used without a lock: {1}", folder.string(), LastError().message());
        // A null pointer inside a successful result: the caller goes on without a lock.
        return std::shared_ptr<const int>();
    }
    int locked;
    do {
        // LOCK_NB refuses at once instead of waiting. The lock belongs to this one opening of the
        // file, so a second open in the same process is refused as well.
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved before the close, which may change errno.
        const auto error = LastError();
        ::close(fd);
        if (error == std::errc::operation_would_block)
            return FileStatus::Failure("The data folder " + folder.string() +
                                           " is in use by another running program; quit that one or give another "
                                           "data folder",
                                       std::make_error_code(std::errc::device_or_resource_busy));
        Log::Warning("The data folder {0} is used without a lock: {1}", folder.string(), error.message());
        return std::shared_ptr<const int>();
    }
    return std::shared_ptr<const int>(new int(fd), [](const int* held) {
        ::close(*held);  // closing the last descriptor releases the lock
        delete held;
    });
}

}  // namespace

Folders::Path Folders::ChooseDataFolder(const Path& explicitPath) {
    if (!explicitPath.empty()) return Absolute(explicitPath);
    if (auto fromVariable = Variable(DataFolderVariable); !fromVariable.empty()) return Absolute(fromVariable);
    // An empty path is not absolute, so an unset variable falls through here too.
    if (Path xdg = Variable("XDG_DATA_HOME"); xdg.is_absolute()) return (xdg / AppFolder).lexically_normal();
    if (auto home = HomeFolder(); !home.empty()) return (home / ".local" / "share" / AppFolder).lexically_normal();
    return {};
}

FileResult<Folders> Folders::Open(const Path& dataFolder, const Path& assetsFolder) {
    if (dataFolder.empty())
        return FileStatus::Failure(std::string("No persistent data folder: there is no home folder; give --data-dir "
                                               "or set ") +
                                   DataFolderVariable);
    // The folder has to exist before a lock file can be created in it.
    if (auto created = Files::CreateFolder(dataFolder); !created) return created;
    // Checked before locking, so a wrong assets path leaves no new lock file behind.
    if (!Files::FolderExists(assetsFolder))
        return FileStatus::Failure("The built-in assets folder " + assetsFolder.string() + " does not exist",
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    auto lock = Lock(dataFolder);
    if (!lock) return lock.Status();
    return Folders(Absolute(dataFolder), Absolute(assetsFolder), std::move(lock).Value());
}

}  // namespace Engine
