/*
 * The first firing also disconnects, so after Reset() a later firing no longer ends the wait.
 */
#include "core/RoutineRunner/WaitForSignal.h"

namespace Tidewell::RoutineRunner {

WaitForSignal::WaitForSignal(Inject::SignalBase& signal) {
    _connection = signal.SubscribeAny([this] {
        _wasFired = true;
        _connection.Disconnect();
    });
}

}  // namespace Tidewell::RoutineRunner
