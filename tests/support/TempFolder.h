#pragma once
// A fresh, empty folder under the system's temporary folder, removed with everything in it when the helper ends.
// The one temporary-folder helper of the test kit.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace TestKit {

class TempFolder {
public:
    explicit TempFolder(std::string_view name = "test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("tidewell-" + std::string(name) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder: " + pattern);
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    operator const std::filesystem::path&() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }

    // Writes `text` to a file inside, making its folders; returns the file's path.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view text) const {
        const auto file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path _path;
};

}  // namespace TestKit
