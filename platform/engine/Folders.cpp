#include "platform/engine/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace Engine {

namespace {

constexpr const char* AppFolder = "tidewell";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

Folders::Path Absolute(const Folders::Path& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    return (error ? path : absolute).lexically_normal();
}

Folders::Path HomeFolder() {
    if (auto home = Variable("HOME"); !home.empty()) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr && *user->pw_dir)
        return user->pw_dir;
    return {};
}

}  // namespace

Folders::Path Folders::ChooseDataFolder(const Path& explicitPath) {
    if (!explicitPath.empty()) return Absolute(explicitPath);
    if (auto fromVariable = Variable(DataFolderVariable); !fromVariable.empty()) return Absolute(fromVariable);
    if (Path xdg = Variable("XDG_DATA_HOME"); xdg.is_absolute()) return (xdg / AppFolder).lexically_normal();
    if (auto home = HomeFolder(); !home.empty()) return (home / ".local" / "share" / AppFolder).lexically_normal();
    return {};
}

FileResult<Folders> Folders::Open(const Path& dataFolder, const Path& assetsFolder) {
    if (dataFolder.empty())
        return FileStatus::Failure(std::string("No persistent data folder: there is no home folder; give --data-dir "
                                               "or set ") + DataFolderVariable);
    if (auto created = Files::CreateFolder(dataFolder); !created) return created;
    if (!Files::FolderExists(assetsFolder))
        return FileStatus::Failure("The built-in assets folder " + assetsFolder.string() + " does not exist",
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    return Folders(Absolute(dataFolder), Absolute(assetsFolder));
}

}  // namespace Engine
