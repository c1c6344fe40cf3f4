#pragma once
// Waits until any of several signals fires; then it stops listening to all of them.
#include <vector>

#include "platform/engine/IWait.h"
#include "platform/inject/Signal.h"

namespace Tidewell::RoutineRunner {

class WaitForOneOfSignals final : public Engine::IWait {
public:
    explicit WaitForOneOfSignals(const std::vector<Inject::SignalBase*>& signals);

    // Its handler points back at it: it stays where it was made.
    WaitForOneOfSignals(const WaitForOneOfSignals&) = delete;
    WaitForOneOfSignals& operator=(const WaitForOneOfSignals&) = delete;

    bool KeepWaiting() override { return !_wasFired; }
    void Reset() override { _wasFired = false; }
    void Clear();

private:
    std::vector<Engine::Connection> _connections;
    bool _wasFired = false;
};

}  // namespace Tidewell::RoutineRunner
