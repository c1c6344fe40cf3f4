#pragma once
// The two folders the program reads and writes: the persistent data folder (preferences, downloads, the
// device id) and the built-in assets folder (the shipped config/ folder).
#include "platform/engine/Files.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Engine {

class Folders {
public:
    using Path = std::filesystem::path;

    // The variable that overrides the data folder when the program gets no --data-dir.
    static constexpr const char* DataFolderVariable = "TIDEWELL_DATA_DIR";

    // The data folder to use: `explicitPath` (the program's --data-dir) when not empty, else $TIDEWELL_DATA_DIR,
    // else $XDG_DATA_HOME/tidewell, else ~/.local/share/tidewell. Relative paths are taken from the working folder
    // (a relative $XDG_DATA_HOME is ignored, as its standard says). Empty when there is no home folder either.
    static Path ChooseDataFolder(const Path& explicitPath = {});

    // The file in the data folder that a running program holds locked.
    static constexpr const char* LockFileName = ".lock";

    // Creates the data folder when missing and locks it for as long as this object or a copy of it lives; the
    // assets folder must exist. A data folder that another program (or another Folders) holds is refused, so two
    // runs never write over each other's files. Where no lock can be taken at all (a read-only folder, a file
    // system without locks) the folder opens unlocked, with a warning.
    static FileResult<Folders> Open(const Path& dataFolder, const Path& assetsFolder);

    const Path& Data() const { return _data; }
    const Path& Assets() const { return _assets; }

private:
    Folders(Path data, Path assets, std::shared_ptr<const int> lock)
        : _data(std::move(data)), _assets(std::move(assets)), _lock(std::move(lock)) {}

    Path _data;
    Path _assets;
    std::shared_ptr<const int> _lock;  // the locked file's descriptor, closed with the last copy
};

}  // namespace Engine
