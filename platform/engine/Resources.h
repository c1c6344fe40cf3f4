#pragma once
// Resources by name below a root folder (the built-in config/ folder). A name is a path without extension:
// "Config/Application" is the file Config/Application.json, else Config/Application.txt, else the one file in
// Config/ whose name without its last extension is "Application". Names that would leave the root (absolute,
// "..") are refused.
#include "platform/engine/Files.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }

    // The file a name stands for; errors name the resource and the root.
    FileResult<std::filesystem::path> Find(std::string_view name) const;
    FileResult<std::string> LoadText(std::string_view name) const;
    FileResult<std::vector<std::uint8_t>> LoadBytes(std::string_view name) const;
    // The names of the files in a folder ("" is the root), each without its last extension, sorted and unique
    // (for "Sounds/Game": "coin", "tap", ...). Sub-folders are not listed.
    FileResult<std::vector<std::string>> List(std::string_view folder) const;
    // Find for every name List gives, from one listing of the folder: each name with its file, or with the error
    // Find would give.
    struct Found {
        std::string Name;
        FileResult<std::filesystem::path> File;
    };
    FileResult<std::vector<Found>> FindAll(std::string_view folder) const;

private:
    FileResult<std::filesystem::path> Inside(std::string_view name, bool allowRoot) const;

    std::filesystem::path _root;
};

}  // namespace Engine
