#pragma once
// The live events' signals. An event class travels as its type's identity (typeid of the kind's class).
#include <memory>
#include <typeinfo>

#include "events/IGameEvent.h"
#include "platform/inject/Signal.h"

namespace Tidewell::Events {

class BaseRankedEvent;

// Takes the reward the active event of that class offers now.
class TakeEventRewardSignal : public Inject::Signal<const std::type_info*> {};
// Starts the active runnable event of that class, once.
class TryStartRunnableEventSignal : public Inject::Signal<const std::type_info*> {};
// A runnable event was started (lobby).
class RunnableEventStarted : public Inject::Signal<std::shared_ptr<IGameEvent>> {};
// Asks for the tournaments' tables (lobby).
class SyncRankedEventsSignal : public Inject::Signal<> {};
// A tournament's table was synchronised (lobby); no command.
class RankedEventUpdateSignal : public Inject::Signal<std::shared_ptr<BaseRankedEvent>> {};

}  // namespace Tidewell::Events
