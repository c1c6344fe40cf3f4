/*
 * Binds the component on the root node as well as the runner, because RoutineRunner's constructor
 * asks the container for a RoutineRunnerBehaviour.
 */
#include "core/RoutineRunner/RoutineRunnerInstaller.h"

#include "core/RoutineRunner/RoutineRunner.h"
#include "platform/inject/ProjectContext.h"

namespace Tidewell::RoutineRunner {

void RoutineRunnerInstaller::Install(Inject::Container& container, Engine::Node& root) {
    Inject::BindNewComponentOn<RoutineRunnerBehaviour>(container, root);
    container.Bind<IRoutineRunner, RoutineRunner>();
}

}  // namespace Tidewell::RoutineRunner
