#pragma once
// One configured location of the map.
#include "core/Meta/LocationUnlockReward.h"
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell::Meta {

struct LocationPrototype {
    std::string Sid;
    int Id = 0;
    std::string Name;
    int LevelsCount = 0;
    Meta::LocationUnlockReward LocationUnlockReward;

    JSON_FIELDS(Sid, Id, Name, LevelsCount, LocationUnlockReward)
};

}  // namespace Tidewell::Meta
