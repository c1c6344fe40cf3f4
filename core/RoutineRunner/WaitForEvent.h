#pragma once
// Waits until a plain event is raised. `subscriber` adds the wait's handler to the event and returns the
// subscription; dropping the subscription is the unsubscribe.
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/IWait.h"

namespace Tidewell::RoutineRunner {

class WaitForEvent final : public Engine::IWait {
public:
    using Subscriber = std::function<Engine::Connection(std::function<void()> handler)>;

    explicit WaitForEvent(const Subscriber& subscriber);
    // The common case: an event without arguments.
    explicit WaitForEvent(Engine::Event<>& event);

    // Its handler points back at it: it stays where it was made.
    WaitForEvent(const WaitForEvent&) = delete;
    WaitForEvent& operator=(const WaitForEvent&) = delete;

    bool KeepWaiting() override { return !_wasFired; }
    void Reset() override { _wasFired = false; }
    void Clear() { _subscription.Disconnect(); }

private:
    Engine::Connection _subscription;
    bool _wasFired = false;
};

}  // namespace Tidewell::RoutineRunner
