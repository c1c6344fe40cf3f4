/*
 * Turns a scene container's lifecycle into signals. Initialization fires the start signal and
 * begins a routine that makes one check for the appear signal, and each tick is passed on as the
 * tick signal. The installer binds the kernel and declares the start and tick signals in the same
 * container, while the appear signal has to be provided elsewhere.
 */
#include "core/Scenes/SceneSignalsKernel.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Waits.h"

namespace Tidewell {

SceneSignalsKernel::SceneSignalsKernel(std::shared_ptr<SceneStartSignal> sceneStartSignal,
                                       std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
                                       std::shared_ptr<GameTickSignal> gameTickSignal)
    : _sceneStartSignal(std::move(sceneStartSignal)), _sceneAppearSignal(std::move(sceneAppearSignal)),
      _gameTickSignal(std::move(gameTickSignal)) {}

void SceneSignalsKernel::Initialize() {
    _sceneStartSignal->Fire();
    _routines.StartRoutine(AppearWhenAlone());
}

Engine::Routine SceneSignalsKernel::AppearWhenAlone() {
    // The count is read once, after the wait. With two scenes loaded nothing is retried here: the
    // switch routine fires the signal itself after unloading the overlay.
    co_await Engine::WaitEndOfFrame{};
    // During a switch or the preloading another scene is loaded too, and the appearance comes from there.
    if (Engine::Runtime::Current()->Scenes().LoadedSceneCount() == 1) _sceneAppearSignal->Fire();
}

void SceneSignalsKernel::Tick() { _gameTickSignal->Fire(); }

void SceneSignalKernelInstaller::Install(Inject::Container& container) {
    container.Bind<SceneSignalsKernel>().WithStartOrder(SceneSignalsKernel::StartOrder);
    container.DeclareSignal<SceneStartSignal>();
    container.DeclareSignal<GameTickSignal>();
}

}  // namespace Tidewell
