#pragma once
// One stage of the lucky camera and its awards.
#include "events/LuckyCameraAward.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Events {

struct LuckyCameraStage {
    int StageId = 0;
    std::vector<LuckyCameraAward> Awards;

    JSON_FIELDS(StageId, Awards)
};

}  // namespace Tidewell::Events
