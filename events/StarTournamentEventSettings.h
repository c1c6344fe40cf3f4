#pragma once
// The settings resource "Config/StarTournamentEvent"; the star tournament adds no field of its own.
#include "events/BaseRankedEventSettings.h"

namespace Tidewell::Events {

struct StarTournamentEventSettings : BaseRankedEventSettings {
    static constexpr const char* ResourceName = "Config/StarTournamentEvent";
};

}  // namespace Tidewell::Events
