/*
 * Turns extensionless resource names into files below a root folder and reads or lists them. Names
 * pass through Inside(), which checks the text and builds the path; Find() then chooses the file,
 * and the loaders read what it found. A .json file wins over a .txt one, and both win over other
 * extensions, among which two matches are an error. Failures come back as a status with a message.
 */
#include "platform/engine/Resources.h"

#include <algorithm>

namespace Engine {

namespace {

// The name of a file without its last extension ("messages.mo" -> "messages", ".hidden" stays).
std::string Stem(const std::string& fileName) {
    // A dot at position 0 starts a hidden file's name, not an extension.
    auto dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

FileStatus NotFound(std::string text) {
    return FileStatus::Failure(std::move(text), std::make_error_code(std::errc::no_such_file_or_directory));
}

// The file `wanted` stands for among the files of its folder, past the .json and .txt ones; `where` names it in
// errors.
FileResult<std::filesystem::path> Pick(const std::filesystem::path& folder, const std::string& wanted,
                                       const std::vector<std::string>& files, const std::string& where) {
    // Collects all matches instead of stopping at the first, so that "icon.png" beside "icon.jpg"
    // is reported, not settled by listing order.
    std::vector<std::string> matches;
    for (const auto& file : files)
        if (Stem(file) == wanted) matches.push_back(file);
    if (matches.empty()) return NotFound("Resource " + where + " not found");
    if (matches.size() > 1)
        return FileStatus::Failure("Resource " + where + " is ambiguous: " + matches[0] + ", " + matches[1],
                                   std::make_error_code(std::errc::invalid_argument));
    return folder / matches.front();
}

}  // namespace

Resources::Resources(std::filesystem::path root) : _root(std::move(root)) {}

// Checks the name as text only; whether the path exists is left to the caller. An empty name means
// the root itself, which only the folder functions allow.
FileResult<std::filesystem::path> Resources::Inside(std::string_view name, bool allowRoot) const {
    auto refuse = [&](const char* why) {
        return FileStatus::Failure("Resource \"" + std::string(name) + "\" refused: " + why,
                                   std::make_error_code(std::errc::invalid_argument));
    };
    if (name.empty()) {
        if (allowRoot) return _root;
        return refuse("empty name");
    }
    if (name.front() == '/') return refuse("absolute path");
    // Some platforms treat a backslash as a separator, which the split on '/' below would not see.
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return refuse("invalid character");
    std::filesystem::path relative;
    // The <= gives a trailing slash its own turn: for "ui/" the second pass starts at 3, equal to
    // the size, finds an empty part and refuses the name.
    for (std::size_t start = 0; start <= name.size();) {
        // Without a further '/', find returns npos; min turns it into the size, so end + 1 below
        // cannot wrap to 0.
        auto end = std::min(name.find('/', start), name.size());
        auto part = name.substr(start, end - start);
        if (part == "..") return refuse("it leaves the resources folder");
        if (part.empty() || part == ".") return refuse("an empty or \".\" path component");
        relative /= std::string(part);
        start = end + 1;
    }
    return _root / relative;
}

FileResult<std::filesystem::path> Resources::Find(std::string_view name) const {
    auto path = Inside(name, false);
    if (!path) return path.Status();
    // "ui/menu" looks in the root's "ui" folder for the stem "menu". A name given with its
    // extension, "menu.json", would look for "menu.json.json" and the like.
    const auto folder = path.Value().parent_path();
    const auto wanted = path.Value().filename().string();
    auto where = [&] { return "\"" + std::string(name) + "\" in " + _root.string(); };

    // The order sets the precedence. These two are probed directly, so the folder is listed only
    // when neither exists.
    for (const char* extension : {".json", ".txt"}) {
        auto candidate = folder / (wanted + extension);
        if (Files::FileExists(candidate)) return candidate;
    }
    auto files = Files::ListFiles(folder);
    // A folder that cannot be listed counts as not found, with the cause kept in the text.
    if (!files) return NotFound("Resource " + where() + " not found: " + files.Error());
    return Pick(folder, wanted, files.Value(), where());
}

FileResult<std::string> Resources::LoadText(std::string_view name) const {
    auto file = Find(name);
    if (!file) return file.Status();
    return Files::ReadText(file.Value());
}

FileResult<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view name) const {
    auto file = Find(name);
    if (!file) return file.Status();
    return Files::ReadBytes(file.Value());
}

// Gives bare stems, without the folder's own name in front.
FileResult<std::vector<std::string>> Resources::List(std::string_view folder) const {
    auto path = Inside(folder, true);
    if (!path) return path.Status();
    auto files = Files::ListFiles(path.Value());
    if (!files) return files.Status();
    std::vector<std::string> names;
    for (const auto& file : files.Value()) names.push_back(Stem(file));
    std::sort(names.begin(), names.end());
    // unique drops only neighbours, so the sort must come first. "menu.json" and "menu.txt" become
    // one "menu".
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Resolves all names of a folder from a single listing, with the precedence Find() uses. An
// ambiguous name fails only its own entry; the others still carry their paths.
FileResult<std::vector<Resources::Found>> Resources::FindAll(std::string_view folder) const {
    auto path = Inside(folder, true);
    if (!path) return path.Status();
    auto files = Files::ListFiles(path.Value());
    if (!files) return files.Status();
    std::vector<std::string> names;
    for (const auto& file : files.Value()) names.push_back(Stem(file));
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // Used only in error texts, so they name the resource as Find() would.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::vector<Found> found;
    for (auto& name : names) {
        // The binary search relies on ListFiles returning names in ascending order; in another
        // order it could miss a .json or .txt file.
        auto file = [&]() -> FileResult<std::filesystem::path> {
            for (const char* extension : {".json", ".txt"})
                if (std::binary_search(files.Value().begin(), files.Value().end(), name + extension))
                    return path.Value() / (name + extension);
            return Pick(path.Value(), name, files.Value(), "\"" + prefix + name + "\" in " + _root.string());
        }();
        // The name is moved out only here, after the lookup and its error text have used it.
        found.push_back(Found{std::move(name), std::move(file)});
    }
    return found;
}

}  // namespace Engine
