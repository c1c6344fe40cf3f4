#pragma once
// One level chip of the map.
#include <string>

namespace Tidewell::Meta {

struct LevelViewData {
    int Level = 0;  // in the main chain, from 1
    std::string Avatar;
    int Stars = 0;
    bool IsAviable = false;
    bool IsHard = false;
    bool WithAvatar = false;
};

}  // namespace Tidewell::Meta
