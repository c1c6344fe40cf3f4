#pragma once
// The daily bonus's grants, each bound to its command by the lobby's installer.
#include "platform/inject/Signal.h"

namespace Tidewell::Meta {

// Takes today's reward of the current bag (TakeDailyBonusCommand).
class TakeDailyBonusSignal : public Inject::Signal<> {};
// Takes the additional reward of the threshold the points stand at (TakeAdditionalDailyBonusCommand).
class TakeAdditionalDailyBonusSignal : public Inject::Signal<> {};

}  // namespace Tidewell::Meta
