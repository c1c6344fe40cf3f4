#pragma once
// A level's per-move tutorial file ("{0}_{1}.tutorial.json.gzx"): the records as an indented camel-case JSON
// array, every member written (an absent one as null), compressed with gzip. Reading takes any member order,
// skips unknown members and leaves missing ones at their defaults.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Tutorials/TutorialData.h"
#include "platform/json/Result.h"

namespace Tidewell::Game {

struct TutorialFile {
    static std::string ToText(const std::vector<TutorialData>& records);
    static std::vector<std::uint8_t> Write(const std::vector<TutorialData>& records);
    // The records of a file's bytes; a file that does not unpack or parse is an error naming why.
    [[nodiscard]] static Json::Result Read(const std::vector<std::uint8_t>& bytes, std::vector<TutorialData>& out);
};

}  // namespace Tidewell::Game
