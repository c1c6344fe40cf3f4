#pragma once
#include "platform/engine/Node.h"
#include "platform/inject/Container.h"

namespace Tidewell::RoutineRunner {

// RoutineRunnerBehaviour as a new component on the project's root object, RoutineRunner as IRoutineRunner.
struct RoutineRunnerInstaller {
    static void Install(Inject::Container& container, Engine::Node& root);
};

}  // namespace Tidewell::RoutineRunner
