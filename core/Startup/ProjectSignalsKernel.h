#pragma once
// The project's signal kernel: pause and resume become signals, and ApplicationStartSignal fires once,
// after every other part of the project container has started.
#include <memory>

#include "core/Signals/ProjectSignals.h"
#include "core/Startup/ProjectSignalsKernelBehaviour.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Lifecycle.h"

namespace Tidewell {

class ProjectSignalsKernel final : public Inject::IInitializable, public Inject::IDisposable {
public:
    static constexpr int StartOrder = 100;

    INJECT(ProjectSignalsKernel(ProjectSignalsKernelBehaviour& behaviour,
                                std::shared_ptr<ApplicationStartSignal> applicationStartSignal,
                                std::shared_ptr<ApplicationPauseSignal> applicationPauseSignal,
                                std::shared_ptr<ApplicationUnpauseSignal> applicationUnpauseSignal));

    void Initialize() override;
    void Dispose() override;

private:
    ProjectSignalsKernelBehaviour& _behaviour;
    std::shared_ptr<ApplicationStartSignal> _applicationStartSignal;
    std::shared_ptr<ApplicationPauseSignal> _applicationPauseSignal;
    std::shared_ptr<ApplicationUnpauseSignal> _applicationUnpauseSignal;
    Engine::Connection _onPaused;
    Engine::Connection _onUnpaused;
};

}  // namespace Tidewell
