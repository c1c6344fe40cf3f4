/*
 * Registers three view factories in the scene's container, tying each to its layout path and
 * parent name.
 */
#include "commerce/Fly/FlyRewardsInstaller.h"

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Fly/FlyObjectView.h"
#include "commerce/Fly/FlyingCaseMovesView.h"

namespace Tidewell::Purchasing {

void FlyRewardsInstaller::InstallBindings(Inject::Container& container, Engine::Scene& scene, UI::LayoutLoader& layouts,
                                          const std::string& rewardParent, const std::string& chainParent,
                                          const std::string& chestParent) {
    // No view is made here. Layout and parent name are used when Create runs, so a wrong layout
    // path fails at the first flight, while a parent name the scene does not find falls back to
    // the scene root.
    container.BindInstance(
        std::make_shared<FlyObjectView::Factory>(container, layouts, scene, FlyObjectLayout, rewardParent));
    container.BindInstance(
        std::make_shared<FlyCoinChainView::Factory>(container, layouts, scene, FlyCoinChainLayout, chainParent));
    container.BindInstance(
        std::make_shared<FlyingCaseMovesView::Factory>(container, layouts, scene, FlyingCaseMovesLayout, chestParent));
}

}  // namespace Tidewell::Purchasing
