#pragma once
// The settings resource "Config/RaceEvent": rewards by rank and the settings of computer-played rivals.
#include "events/RankEventsReward.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Events {

struct RaceEventSettings {
    static constexpr const char* ResourceName = "Config/RaceEvent";
    std::vector<RankEventsReward> RewardsByRank;
    int BotCount = 0;
    int StrongBotCount = 0;
    int WeakBotCount = 0;
    float StrongBotDeviation = 0;
    float NormalBotDeviation = 0;
    float WeakBotDeviation = 0;

    JSON_FIELDS(RewardsByRank, BotCount, StrongBotCount, WeakBotCount, StrongBotDeviation, NormalBotDeviation,
                WeakBotDeviation)
};

}  // namespace Tidewell::Events
