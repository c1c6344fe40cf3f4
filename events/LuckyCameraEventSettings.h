#pragma once
// The settings resource "Config/LuckyCameraEvent": the stages in order.
#include "events/LuckyCameraStage.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Events {

struct LuckyCameraEventSettings {
    static constexpr const char* ResourceName = "Config/LuckyCameraEvent";
    std::vector<LuckyCameraStage> Stages;

    JSON_FIELDS(Stages)
};

}  // namespace Tidewell::Events
