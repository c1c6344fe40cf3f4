#pragma once
// Asks for the whole profile to be stored; SavePlayerProfileCommand writes it within the firing.
#include "platform/inject/Signal.h"

namespace Tidewell {

class SavePlayerProfileSignal : public Inject::Signal<> {};

}  // namespace Tidewell
