#pragma once
// One stage of the lucky camera and its awards.
#include "platform/json/Fields.h"
#include "events/LuckyCameraAward.h"

#include <vector>

namespace Tidewell::Events {

struct LuckyCameraStage {
    int StageId = 0;
    std::vector<LuckyCameraAward> Awards;

    JSON_FIELDS(StageId, Awards)
};

}  // namespace Tidewell::Events
