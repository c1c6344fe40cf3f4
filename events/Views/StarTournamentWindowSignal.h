#pragma once
// Asks for the star tournament's table or rewarding window (the button pushes the others itself). Those two
// are not built yet: nothing is bound to the signal, so a request opens nothing until they come.
#include "platform/inject/Signal.h"

namespace Tidewell::Events {

enum class StarTournamentWindow { Event = 0, Scoring = 1, Table = 2, Rewarding = 3 };

class StarTournamentWindowSignal : public Inject::Signal<StarTournamentWindow> {};

}  // namespace Tidewell::Events
