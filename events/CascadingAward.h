#pragma once
// One award of a cascading-award stage, its kind by name.
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell::Events {

struct CascadingAward {
    int AwardCount = 0;
    std::string TypeString;

    JSON_FIELDS(AwardCount, TypeString)
};

}  // namespace Tidewell::Events
