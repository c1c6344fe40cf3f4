#pragma once
// The settings resource "Config/LuckyCameraEvent": the stages in order.
#include "events/LuckyCameraStage.h"
#include "platform/json/Fields.h"

#include <algorithm>
#include <vector>

namespace Tidewell::Events {

struct LuckyCameraEventSettings {
    static constexpr const char* ResourceName = "Config/LuckyCameraEvent";
    std::vector<LuckyCameraStage> Stages;

    int GetMaxStageId() const { return static_cast<int>(Stages.size()); }
    static int GetMinStageId() { return 1; }
    // The first stage whose id is `id` brought into the stages' range, or null.
    const LuckyCameraStage* GetStage(int id) const {
        if (Stages.empty()) return nullptr;
        const int clamped = std::clamp(id, GetMinStageId(), GetMaxStageId());
        for (const LuckyCameraStage& stage : Stages)
            if (stage.StageId == clamped) return &stage;
        return nullptr;
    }

    JSON_FIELDS(Stages)
};

}  // namespace Tidewell::Events
