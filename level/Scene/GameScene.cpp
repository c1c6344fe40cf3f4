/*
 * Registers a builder that fills the game scene each time it is made. It adds the scene context
 * with its two installers, then places the board settings, the interface and the battle from
 * layout data. A layout that fails to load is logged and the rest still goes in; without the board
 * settings the scene simply gets no board bindings.
 */
#include "level/Scene/GameScene.h"

#include <vector>

#include "level/Scene/GameBoardSettings.h"
#include "level/Scene/GameInstaller.h"
#include "level/Scene/MonoGameInstaller.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/inject/SceneContext.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Game {

void GameScene::Register(Engine::SceneManager& scenes, UI::LayoutLoader& layouts) {
    // The builder keeps the loader by reference, so the loader must outlive the registration.
    scenes.RegisterScene(Name, [&layouts](Engine::Scene& scene) {
        // Shared ownership keeps this installer alive inside the lambda until the context runs it,
        // after the builder's locals are gone.
        auto mono = std::make_shared<MonoGameInstaller>(scene, layouts);
        std::vector<Inject::SceneContext::Installer> installers{
            GameInstaller::Install, [mono](Inject::Container& container) { mono->InstallBindings(container); }};
        scene.CreateNode("SceneContext").AddComponent<Inject::SceneContext>(installers);
        // The board's settings, which the installers read when the container is built.
        UI::LayoutResult board = layouts.Instantiate(GameBoardSettings::Layout, scene);
        if (!board) Engine::Log::Error("The game scene's board settings did not load: {0}", board.Error());
        UI::LayoutResult made = layouts.Instantiate(Layout, scene);
        if (!made) Engine::Log::Error("The game scene's layout did not load: {0}", made.Error());
        // The battle's world beside the interface.
        UI::LayoutResult battle = layouts.Instantiate(BattleLayout, scene);
        if (!battle) Engine::Log::Error("The game scene's battle did not load: {0}", battle.Error());
    });
}

}  // namespace Tidewell::Game
