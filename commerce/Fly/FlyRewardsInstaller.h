#pragma once
// A scene's flying-reward factories, each over its view's template layout:
//     FlyRewardsInstaller::InstallBindings(container, scene, layouts, "UI", "UI", "");
// binds FlyObjectView::Factory, FlyCoinChainView::Factory and FlyingCaseMovesView::Factory; the parents
// name the scene objects the new views go under (empty: the scene root).
#include <string>

#include "platform/inject/Container.h"

namespace Engine {
class Scene;
}
namespace UI {
class LayoutLoader;
}

namespace Tidewell::Purchasing {

class FlyRewardsInstaller {
public:
    static constexpr const char* FlyObjectLayout = "Layouts/Fly/FlyObjectView";
    static constexpr const char* FlyCoinChainLayout = "Layouts/Fly/FlyCoinChainView";
    static constexpr const char* FlyingCaseMovesLayout = "Layouts/Fly/FlyingCaseMovesView";

    // The loader and the scene must outlive the scene's container.
    static void InstallBindings(Inject::Container& container, Engine::Scene& scene, UI::LayoutLoader& layouts,
                                const std::string& rewardParent, const std::string& chainParent,
                                const std::string& chestParent);
};

}  // namespace Tidewell::Purchasing
