/*
 * Creates a uniquely named directory on construction and deletes it with its contents on
 * destruction.
 */
#pragma once
// A fresh temporary folder for generated sound files, removed with the fixture.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace Sound::Testing {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tidewell-audio-XXXXXX").string();
        // mkdtemp fills in the X's in place, so pattern then holds the real name. On failure _path
        // stays empty and the destructor removes nothing.
        if (::mkdtemp(pattern.data()) != nullptr) _path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the same directory a second time.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Sound::Testing
