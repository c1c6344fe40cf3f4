/*
 * The first signal to fire sets the flag and ends all the connections, its own included. With an
 * empty list nothing can end the wait.
 */
#include "core/RoutineRunner/WaitForOneOfSignals.h"

namespace Tidewell::RoutineRunner {

WaitForOneOfSignals::WaitForOneOfSignals(const std::vector<Inject::SignalBase*>& signals) {
    for (auto* signal : signals)
        _connections.push_back(signal->SubscribeAny([this] {
            _wasFired = true;
            Clear();
        }));
}
void WaitForOneOfSignals::Clear() {
    for (auto& connection : _connections) connection.Disconnect();
}

}  // namespace Tidewell::RoutineRunner
