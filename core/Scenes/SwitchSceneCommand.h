#pragma once
// The one way to switch scenes: through the "Transition" overlay scene, so the old scene is gone before the
// new one loads. The sequence outlives the scene it was started from and holds only what it uses.
#include <functional>
#include <memory>
#include <string>

#include "core/Meta/MetaGame.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/inject/Container.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class SwitchSceneCommand {
public:
    static constexpr const char* TransitionSceneName = "Transition";
    static constexpr float AnimationTime = 0.5f;

    INJECT(SwitchSceneCommand(Meta::MetaGame* metaGame, std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
                              std::shared_ptr<TransitionOverlayShowSignal> transitionOverlayShowSignal,
                              std::shared_ptr<TransitionOverlayHideSignal> transitionOverlayHideSignal));

    void Execute(const std::string& sceneName, const std::function<void()>& onSwitching,
                 const std::function<void(Inject::Container&)>& extraBindings);

private:
    Meta::MetaGame* _metaGame;
    std::shared_ptr<SceneAppearSignal> _sceneAppearSignal;
    std::shared_ptr<TransitionOverlayShowSignal> _transitionOverlayShowSignal;
    std::shared_ptr<TransitionOverlayHideSignal> _transitionOverlayHideSignal;
};

}  // namespace Tidewell
