#pragma once
// The two folders the program reads and writes: the persistent data folder (preferences, downloads, the
// device id) and the built-in assets folder (the shipped config/ folder).
#include "platform/engine/Files.h"

#include <filesystem>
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

    // Creates the data folder when missing; the assets folder must exist.
    static FileResult<Folders> Open(const Path& dataFolder, const Path& assetsFolder);

    const Path& Data() const { return _data; }
    const Path& Assets() const { return _assets; }

private:
    Folders(Path data, Path assets) : _data(std::move(data)), _assets(std::move(assets)) {}

    Path _data;
    Path _assets;
};

}  // namespace Engine
