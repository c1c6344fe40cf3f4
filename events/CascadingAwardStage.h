#pragma once
// One stage of the cascading award: its target and awards.
#include "events/CascadingAward.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Events {

struct CascadingAwardStage {
    int StageId = 0;
    int ChipsCount = 0;
    std::vector<CascadingAward> Awards;

    JSON_FIELDS(StageId, ChipsCount, Awards)
};

}  // namespace Tidewell::Events
