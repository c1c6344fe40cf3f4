#pragma once
// The settings resource "Config/CascadingAwardEvent": the stages, numbered from 1.
#include "events/CascadingAwardStage.h"
#include "platform/json/Fields.h"

#include <algorithm>
#include <vector>

namespace Tidewell::Events {

struct CascadingAwardEventSettings {
    static constexpr const char* ResourceName = "Config/CascadingAwardEvent";
    std::vector<CascadingAwardStage> RankedEventStages;

    int GetMaxStageId() const { return static_cast<int>(RankedEventStages.size()); }
    static int GetMinStageId() { return 1; }
    // The id clamped to the stages there are; null when no stage has it (or there are none).
    const CascadingAwardStage* GetStage(int id) const {
        const int clamped = std::clamp(id, GetMinStageId(), std::max(GetMinStageId(), GetMaxStageId()));
        for (const CascadingAwardStage& stage : RankedEventStages)
            if (stage.StageId == clamped) return &stage;
        return nullptr;
    }

    JSON_FIELDS(RankedEventStages)
};

}  // namespace Tidewell::Events
