/*
 * Binds the project signals kernel with its own start order, attaches its behaviour to the root
 * node and declares the application and scene signals in the same container.
 */
#include "core/Startup/ProjectSignalsKernelInstaller.h"

#include "core/Startup/ProjectSignalsKernel.h"
#include "platform/inject/ProjectContext.h"

namespace Tidewell {

void ProjectSignalsKernelInstaller::Install(Inject::Container& container, Engine::Node& root) {
    container.Bind<ProjectSignalsKernel>().WithStartOrder(ProjectSignalsKernel::StartOrder);
    Inject::BindNewComponentOn<ProjectSignalsKernelBehaviour>(container, root);
    container.DeclareSignal<ApplicationStartSignal>();
    container.DeclareSignal<ApplicationPauseSignal>();
    container.DeclareSignal<ApplicationUnpauseSignal>();
    container.DeclareSignal<SceneAppearSignal>();
}

}  // namespace Tidewell
