#pragma once
// The three lobby screens the screen panel moves between.
#include <cstdint>

#include "platform/json/Enum.h"

namespace Tidewell::Meta {

enum class MovePanelScreen : std::int32_t {
    Hub = 0,
    RegionMap = 1,
    WorlMap = 2,
};
JSON_ENUM_NAMES(MovePanelScreen, Hub, RegionMap, WorlMap)

}  // namespace Tidewell::Meta
