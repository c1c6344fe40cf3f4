/*
 * Registers a builder for the lobby that creates the container's node first and the layout second.
 * The asserts tie the scene's name to the names other code uses to enter it.
 */
#include "lobby/Scene/LobbyScene.h"

#include <memory>
#include <string_view>
#include <vector>

#include "core/Preloading/PreloadMainSceneCommand.h"
#include "level/Commands/SwitchToLobbyCommand.h"
#include "lobby/Scene/LobbyInstaller.h"
#include "lobby/Scene/MonoLobbyInstaller.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/inject/SceneContext.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Meta {

// The preloading scene and the way back from a level enter the lobby by these names.
static_assert(std::string_view(LobbyScene::Name) == PreloadMainSceneCommand::LobbySceneName);
// Wrapped in string_view to compare the characters; bare const char* values would compare
// addresses.
static_assert(std::string_view(LobbyScene::Name) == Game::SwitchToLobbyCommand::SceneName);

void LobbyScene::Register(Engine::SceneManager& scenes, UI::LayoutLoader& layouts) {
    // The loader is captured by reference, so it must outlive this registration.
    scenes.RegisterScene(Name, [&layouts](Engine::Scene& scene) {
        auto mono = std::make_shared<MonoLobbyInstaller>(MonoLobbyInstaller::DefaultSettings(), scene, layouts);
        // The lambda's copy of the shared pointer keeps the second installer alive after this
        // builder returns.
        std::vector<Inject::SceneContext::Installer> installers{
            LobbyInstaller::Install, [mono](Inject::Container& container) { mono->InstallBindings(container); }};
        scene.CreateNode("SceneContext").AddComponent<Inject::SceneContext>(installers);
        UI::LayoutResult made = layouts.Instantiate(Layout, scene);
        // A failed layout is only logged; the scene context made above stays.
        if (!made) Engine::Log::Error("The lobby's layout did not load: {0}", made.Error());
    });
}

}  // namespace Tidewell::Meta
