/*
 * Implements IRoutineRunner on top of one RoutineRunnerBehaviour, which does the running. As an
 * ILateDisposable it also ties the shared routines to the life of the container, not to that of a
 * scene.
 */
#pragma once
#include <memory>

#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/RoutineRunner/RoutineRunnerBehaviour.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Lifecycle.h"

namespace Tidewell::RoutineRunner {

class RoutineRunner final : public IRoutineRunner, public Inject::ILateDisposable {
public:
    INJECT(RoutineRunner(RoutineRunnerBehaviour& runner)) : _runner(runner) {}

    Engine::RoutineHandle StartRoutine(Engine::Routine routine) override;
    void StopRoutine(Engine::RoutineHandle handle) override;
    void StopAllRoutines() override;
    Engine::RoutineHandle SetTimeout(float timeout, std::function<void()> onComplete) override;
    Engine::RoutineHandle SetInterval(float timeout, std::function<void()> onIterate) override;

    // The project container ends: nothing runs any more.
    void LateDispose() override { StopAllRoutines(); }

private:
    // Not owned. The component has to outlive this object, because LateDispose still calls into
    // it.
    RoutineRunnerBehaviour& _runner;
};

}  // namespace Tidewell::RoutineRunner
