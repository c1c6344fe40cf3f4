#pragma once
// The settings resource "Config/ScoreTournamentEvent"; the score tournament adds no field of its own.
#include "events/BaseRankedEventSettings.h"

namespace Tidewell::Events {

struct ScoreTournamentEventSettings : BaseRankedEventSettings {
    static constexpr const char* ResourceName = "Config/ScoreTournamentEvent";
};

}  // namespace Tidewell::Events
