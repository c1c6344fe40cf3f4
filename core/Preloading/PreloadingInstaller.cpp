/*
 * Chains the preloading steps through signals. The scene's start runs SyncLevelsCommand, which
 * fires LevelsSyncFinishedSignal whether it synchronised, skipped or failed, and that signal runs
 * PreloadMainSceneCommand; the order of the steps lives in these bindings.
 */
#include "core/Preloading/PreloadingInstaller.h"

#include "core/Preloading/PreloadMainSceneCommand.h"
#include "core/Preloading/PreloadingSignals.h"
#include "core/Preloading/SyncLevelsCommand.h"
#include "core/Scenes/SceneSignalsKernel.h"

namespace Tidewell {

void PreloadingInstaller::InstallBindings(Inject::Container& container) {
    SceneSignalKernelInstaller::Install(container);
    container.DeclareSignal<LevelsSyncFinishedSignal>();
    container.DeclareSignal<PreloadingCompleteSignal>();
    container.BindSignal<SceneStartSignal>().ToCommand<SyncLevelsCommand>();
    container.BindSignal<LevelsSyncFinishedSignal>().ToCommand<PreloadMainSceneCommand>();
}

}  // namespace Tidewell
