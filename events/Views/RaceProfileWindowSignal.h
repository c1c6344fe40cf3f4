#pragma once
// Asks the lobby for the profile editor, which lives above the event views: the race table's own-row button.
#include "platform/inject/Signal.h"

namespace Tidewell::Events {

class RaceProfileWindowSignal : public Inject::Signal<> {};

}  // namespace Tidewell::Events
