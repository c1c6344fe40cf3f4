#pragma once
// The game scene's factories, made from templates of the scene's data. Only the window factory has its
// views so far: the start plate, flying rewards, the battle's views and effects come with their subsystems.
#include <string>
#include <vector>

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
    struct Settings {
        std::vector<std::string> WindowTemplates;  // window layouts, the common ones first
    };

    // The scene and the loader must outlive the scene's container.
    MonoGameInstaller(Settings settings, Engine::Scene& scene, UI::LayoutLoader& layouts)
        : _settings(std::move(settings)), _scene(scene), _layouts(layouts) {}

    void InstallBindings(Inject::Container& container) const;

    // The windows the game scene shows.
    static Settings DefaultSettings();

private:
    Settings _settings;
    Engine::Scene& _scene;
    UI::LayoutLoader& _layouts;
};

}  // namespace Tidewell::Game
