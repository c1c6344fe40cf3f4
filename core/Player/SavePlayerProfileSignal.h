#pragma once
// Asks for the profile to be stored. Its command comes with the profile storage; until then nothing listens.
#include "platform/inject/Signal.h"

namespace Tidewell {

class SavePlayerProfileSignal : public Inject::Signal<> {};

}  // namespace Tidewell
