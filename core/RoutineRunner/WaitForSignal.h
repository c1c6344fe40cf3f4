#pragma once
// Waits until a signal fires after the wait was made (an earlier firing does not count).
#include "platform/engine/IWait.h"
#include "platform/inject/Signal.h"

namespace Tidewell::RoutineRunner {

class WaitForSignal final : public Engine::IWait {
public:
    explicit WaitForSignal(Inject::SignalBase& signal);

    // Its handler points back at it: it stays where it was made.
    WaitForSignal(const WaitForSignal&) = delete;
    WaitForSignal& operator=(const WaitForSignal&) = delete;

    bool KeepWaiting() override { return !_wasFired; }
    // Clears the fired mark; does not listen again.
    void Reset() override { _wasFired = false; }
    // Stops listening.
    void Clear() { _connection.Disconnect(); }

private:
    Engine::Connection _connection;
    bool _wasFired = false;
};

}  // namespace Tidewell::RoutineRunner
