#pragma once
// Asks for the star tournament's invitation or scoring window. Those windows are not built yet: nothing is
// bound to the signal, so a request opens nothing until they come. The table and the results are pushed
// directly.
#include "platform/inject/Signal.h"

namespace Tidewell::Events {

enum class StarTournamentWindow { Event = 0, Scoring = 1, Table = 2, Rewarding = 3 };

class StarTournamentWindowSignal : public Inject::Signal<StarTournamentWindow> {};

}  // namespace Tidewell::Events
