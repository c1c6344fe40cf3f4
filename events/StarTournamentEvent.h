#pragma once
// The star-tournament live event as the lobby reads it: only whether one runs. The event itself comes
// with the live events; nothing implements it yet.
#include "events/BaseGameEvent.h"

namespace Tidewell::Events {

class StarTournamentEvent : public BaseGameEvent {};

}  // namespace Tidewell::Events
