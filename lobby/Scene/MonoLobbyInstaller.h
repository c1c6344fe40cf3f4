#pragma once
// The lobby's factories over templates of the scene's data: the windows (made at once), the flying coin
// chains and reward copies under the scene object "UI", and the item and book views.
#include <string>

#include "platform/inject/Container.h"

namespace Engine {
class Scene;
}
namespace UI {
class LayoutLoader;
}

namespace Tidewell::Meta {

class MonoLobbyInstaller {
public:
    // Where the flying views go.
    static constexpr const char* FlyParent = "UI";

    struct Settings {
        std::string FlyCoinChainViewPrefab;
        std::string FlyObjectViewPrefab;
        std::string InventoryItemViewPrefab;
        std::string BookItemViewPrefab;
    };

    // The scene and the loader must outlive the scene's container.
    MonoLobbyInstaller(Settings settings, Engine::Scene& scene, UI::LayoutLoader& layouts)
        : _settings(std::move(settings)), _scene(scene), _layouts(layouts) {}

    void InstallBindings(Inject::Container& container) const;

    // The lobby's templates of flying rewards and item views.
    static Settings DefaultSettings();

private:
    Settings _settings;
    Engine::Scene& _scene;
    UI::LayoutLoader& _layouts;
};

}  // namespace Tidewell::Meta
