#include "core/Preloading/PreloadingScene.h"

#include "core/Preloading/PreloadingInstaller.h"
#include "core/Startup/PreloadingBootstrap.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/inject/SceneContext.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell {

void PreloadingScene::Register(Engine::SceneManager& scenes, UI::LayoutLoader& layouts) {
    scenes.RegisterScene(Name, [&layouts](Engine::Scene& scene) {
        Engine::Node& root = scene.CreateNode("PreloadingScene");
        root.AddComponent<Inject::SceneContext>(
            std::vector<Inject::SceneContext::Installer>{PreloadingInstaller::InstallBindings}, false);
        root.AddComponent<PreloadingBootstrap>();
        // Without its overlay nothing would hand over: the shipped layout is checked by the layout tests.
        (void)layouts.Instantiate(Layout, scene);
    });
}

}  // namespace Tidewell
