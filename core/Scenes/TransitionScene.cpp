#include "core/Scenes/TransitionScene.h"

#include "core/Scenes/SwitchSceneCommand.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/inject/SceneContext.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell {

void TransitionScene::Register(Engine::SceneManager& scenes, UI::LayoutLoader& layouts) {
    scenes.RegisterScene(SwitchSceneCommand::TransitionSceneName, [&layouts](Engine::Scene& scene) {
        scene.CreateNode("Transition")
            .AddComponent<Inject::SceneContext>(std::vector<Inject::SceneContext::Installer>{});
        (void)layouts.Instantiate(Layout, scene);  // a failure is logged; the switch goes on without the overlay
    });
}

}  // namespace Tidewell
