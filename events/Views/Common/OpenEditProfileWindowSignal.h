#pragma once
// Asks for the profile window, which lives in the lobby above the event views; the lobby binds it.
#include "platform/inject/Signal.h"

namespace Tidewell::Events {

class OpenEditProfileWindowSignal : public Inject::Signal<> {};

}  // namespace Tidewell::Events
