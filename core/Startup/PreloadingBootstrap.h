#pragma once
// On the preloading scene's root: three rendered frames after the scene loads, it runs the scene's context,
// which first builds the project container. A start-up that fails stops the program with one error.
#include "platform/engine/Component.h"
#include "platform/inject/SceneContext.h"

namespace Tidewell {

class PreloadingBootstrap final : public Engine::Component {
public:
    static bool StartupFailed();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine RunContextAfterThreeFrames();
    Inject::SceneContext* _context = nullptr;
};

}  // namespace Tidewell
