#pragma once
// The settings resource "Config/CascadingAwardEvent": the stages, numbered from 1.
#include "events/CascadingAwardStage.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Events {

struct CascadingAwardEventSettings {
    static constexpr const char* ResourceName = "Config/CascadingAwardEvent";
    std::vector<CascadingAwardStage> RankedEventStages;

    JSON_FIELDS(RankedEventStages)
};

}  // namespace Tidewell::Events
