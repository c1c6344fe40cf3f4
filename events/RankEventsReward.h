#pragma once
// The reward of an inclusive range of ranks.
#include "events/EventReward.h"
#include "platform/json/Fields.h"

namespace Tidewell::Events {

struct RankEventsReward : EventReward {
    int RankPositionStart = 0;
    int RankPositionEnd = 0;

    JSON_FIELDS_DERIVED(EventReward, RankPositionStart, RankPositionEnd)
};

}  // namespace Tidewell::Events
