#pragma once
// One award of a lucky-camera stage: extra moves or boosters, its kind by name.
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell::Events {

struct LuckyCameraAward {
    int AwardCount = 0;
    std::string TypeString;

    JSON_FIELDS(AwardCount, TypeString)
};

}  // namespace Tidewell::Events
