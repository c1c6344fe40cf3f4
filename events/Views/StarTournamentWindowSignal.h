#pragma once
// Asks for one of the star tournament's windows. Those windows are not built yet: nothing is bound to the
// signal, so a request opens nothing until they come and the lobby binds it to their pushes.
#include "platform/inject/Signal.h"

namespace Tidewell::Events {

enum class StarTournamentWindow { Event = 0, Scoring = 1, Table = 2, Rewarding = 3 };

class StarTournamentWindowSignal : public Inject::Signal<StarTournamentWindow> {};

}  // namespace Tidewell::Events
