/*
 * Passes the engine's pause and resume notices to the project's signals in two hops: the component
 * raises an event, and the kernel's handler fires the matching signal. Initialize links the two
 * and Dispose cuts the links.
 */
#include "core/Startup/ProjectSignalsKernel.h"

namespace Tidewell {

ProjectSignalsKernelBehaviour::ProjectSignalsKernelBehaviour()
    : _emptyPaused(ApplicationPaused.Add([] {})), _emptyUnpaused(ApplicationUnpaused.Add([] {})) {}

void ProjectSignalsKernelBehaviour::OnApplicationPause(bool paused) {
    if (paused) ApplicationPaused.Raise();
    else ApplicationUnpaused.Raise();
}

ProjectSignalsKernel::ProjectSignalsKernel(ProjectSignalsKernelBehaviour& behaviour,
                                           std::shared_ptr<ApplicationStartSignal> applicationStartSignal,
                                           std::shared_ptr<ApplicationPauseSignal> applicationPauseSignal,
                                           std::shared_ptr<ApplicationUnpauseSignal> applicationUnpauseSignal)
    : _behaviour(behaviour), _applicationStartSignal(std::move(applicationStartSignal)),
      _applicationPauseSignal(std::move(applicationPauseSignal)),
      _applicationUnpauseSignal(std::move(applicationUnpauseSignal)) {}

void ProjectSignalsKernel::Initialize() {
    _onPaused = _behaviour.ApplicationPaused.Add([this] { _applicationPauseSignal->Fire(); });
    _onUnpaused = _behaviour.ApplicationUnpaused.Add([this] { _applicationUnpauseSignal->Fire(); });
    // Fires after both handlers are added, so a pause that comes during the start commands already
    // reaches its signal.
    _applicationStartSignal->Fire();
}

// The handlers capture this, so they must be disconnected before the kernel is destroyed.
void ProjectSignalsKernel::Dispose() {
    _onPaused.Disconnect();
    _onUnpaused.Disconnect();
}

}  // namespace Tidewell
