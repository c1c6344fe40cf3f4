#pragma once
// The settings of a tournament kind: league thresholds, groups by level, rank and qualification rewards.
#include "events/EventReward.h"
#include "events/RankEventsReward.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Events {

struct BaseRankedEventSettings {
    std::vector<float> LeagueThresholds;
    std::vector<int> GroupLevelSeparators;
    std::vector<RankEventsReward> RewardsByRank;
    EventReward RewardForQualification;
    EventReward ConsolationReward;
    int QualificationScore = 0;
    int ConsolationPlace = 0;

    JSON_FIELDS(LeagueThresholds, GroupLevelSeparators, RewardsByRank, RewardForQualification, ConsolationReward,
                QualificationScore, ConsolationPlace)
};

}  // namespace Tidewell::Events
