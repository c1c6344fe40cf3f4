#pragma once
// The game scene's factories: the windows, flying rewards and enemies from templates of the scene's data, the
// battle's other views made by code, and the level's popups and panels (PanelViewsInstaller).
#include "platform/inject/Container.h"

namespace Engine {
class Scene;
}
namespace UI {
class LayoutLoader;
}

namespace Tidewell::Game {

class MonoGameInstaller {
public:
    // The battle's scene object, where its views are made, and the enemies' template.
    static constexpr const char* BattleLayoutRoot = "Battle";
    static constexpr const char* EnemyTemplate = "Layouts/Game/Enemy";

    // The scene and the loader must outlive the scene's container.
    MonoGameInstaller(Engine::Scene& scene, UI::LayoutLoader& layouts) : _scene(scene), _layouts(layouts) {}

    void InstallBindings(Inject::Container& container) const;

private:
    Engine::Scene& _scene;
    UI::LayoutLoader& _layouts;
};

}  // namespace Tidewell::Game
