/*
 * Registers the editor scene under its name with a function that builds its two nodes.
 */
#include "editor/Scene/LevelEditorScene.h"

#include <string_view>
#include <vector>

#include "editor/LevelEditorUI.h"
#include "editor/Scene/LevelEditorInstaller.h"
#include "editor/SwitchToEditorCommand.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/inject/SceneContext.h"

namespace Tidewell::LevelEditor {

// The switching command spells the scene name itself; a mismatch fails the build instead of the
// switch.
static_assert(std::string_view(LevelEditorScene::Name) == SwitchToEditorCommand::SceneName);

void LevelEditorScene::Register(Engine::SceneManager& scenes) {
    scenes.RegisterScene(Name, [](Engine::Scene& scene) {
        std::vector<Inject::SceneContext::Installer> installers{LevelEditorInstaller::Install};
        // The context node comes first, because LevelEditorUI is injected from what its installer
        // binds.
        scene.CreateNode("SceneContext").AddComponent<Inject::SceneContext>(installers);
        scene.CreateNode("LevelEditorUI").AddComponent<LevelEditorUI>();
    });
}

}  // namespace Tidewell::LevelEditor
