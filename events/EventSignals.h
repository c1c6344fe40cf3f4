#pragma once
// The live events' signals that the lobby declares. Their commands come with the events manager; until
// then nothing answers them.
#include <typeindex>

#include "events/BaseGameEvent.h"
#include "platform/inject/Signal.h"

namespace Tidewell::Events {

class BaseRankedEvent;

// A runnable live event was started.
class RunnableEventStarted : public Inject::Signal<BaseGameEvent*> {};
// A tournament table was synchronised.
class RankedEventUpdateSignal : public Inject::Signal<BaseRankedEvent*> {};
// Asks for the ranked events to be synchronised with the backend.
class SyncRankedEventsSignal : public Inject::Signal<> {};
// Grants the reward of the active event of a class.
class TakeEventRewardSignal : public Inject::Signal<std::type_index> {};
// Tries to start the runnable event of a class.
class TryStartRunnableEventSignal : public Inject::Signal<std::type_index> {};

}  // namespace Tidewell::Events
