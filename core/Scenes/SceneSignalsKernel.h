#pragma once
// Every playable scene's kernel: SceneStartSignal when its container starts, SceneAppearSignal at the end of
// that frame when the scene is the only one loaded, GameTickSignal every frame.
#include <memory>

#include "core/Scenes/SceneSignals.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Container.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Lifecycle.h"

namespace Tidewell {

class SceneSignalsKernel final : public Inject::IInitializable, public Inject::ITickable {
public:
    static constexpr int StartOrder = 100;

    INJECT(SceneSignalsKernel(std::shared_ptr<SceneStartSignal> sceneStartSignal,
                              std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
                              std::shared_ptr<GameTickSignal> gameTickSignal));

    void Initialize() override;
    void Tick() override;

private:
    Engine::Routine AppearWhenAlone();

    std::shared_ptr<SceneStartSignal> _sceneStartSignal;
    std::shared_ptr<SceneAppearSignal> _sceneAppearSignal;
    std::shared_ptr<GameTickSignal> _gameTickSignal;
    Engine::RoutineHost _routines;  // ends with the scene
};

struct SceneSignalKernelInstaller {
    static void Install(Inject::Container& container);
};

}  // namespace Tidewell
