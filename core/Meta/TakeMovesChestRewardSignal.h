#pragma once
// Grants the next moves chest's reward and counts the chest as opened. Beneath the lobby, because an event
// button of the lobby offers the chest's reward too.
#include "platform/inject/Signal.h"

namespace Tidewell::Meta {

class TakeMovesChestRewardSignal : public Inject::Signal<> {};

}  // namespace Tidewell::Meta
