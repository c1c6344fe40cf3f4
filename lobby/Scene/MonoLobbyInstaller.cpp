/*
 * Binds into the scene's container what the lobby needs to build its windows, flying rewards and
 * item views. The constructor keeps a set of template paths with the scene and the loader;
 * InstallBindings then hands each factory its own path along with those shared references.
 */
#include "lobby/Scene/MonoLobbyInstaller.h"

#include <memory>

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Fly/FlyObjectView.h"
#include "commerce/Fly/FlyRewardsInstaller.h"
#include "core/Items/BookItemView.h"
#include "core/Items/InventoryItemView.h"
#include "core/Windows/WindowsInstaller.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Meta {

MonoLobbyInstaller::Settings MonoLobbyInstaller::DefaultSettings() {
    Settings settings;
    // The two flying layouts are taken from FlyRewardsInstaller's constants, so a path changed
    // there is followed here.
    settings.FlyCoinChainViewPrefab = Purchasing::FlyRewardsInstaller::FlyCoinChainLayout;
    settings.FlyObjectViewPrefab = Purchasing::FlyRewardsInstaller::FlyObjectLayout;
    settings.InventoryItemViewPrefab = "Layouts/Widgets/InventoryItemView";
    settings.BookItemViewPrefab = "Layouts/Widgets/BookItemView";
    return settings;
}

void MonoLobbyInstaller::InstallBindings(Inject::Container& container) const {
    WindowsInstaller::InstallBindings(container, _scene, _layouts);
    // This factory and the FlyObjectView one below both get FlyParent, which keeps coin chains and
    // reward copies under one scene object.
    container.BindInstance(std::make_shared<Purchasing::FlyCoinChainView::Factory>(
        container, _layouts, _scene, _settings.FlyCoinChainViewPrefab, FlyParent));
    container.BindInstance(std::make_shared<InventoryItemView::Factory>(container, _layouts, _scene,
                                                                        _settings.InventoryItemViewPrefab, ""));
    container.BindInstance(
        std::make_shared<BookItemView::Factory>(container, _layouts, _scene, _settings.BookItemViewPrefab, ""));
    container.BindInstance(std::make_shared<Purchasing::FlyObjectView::Factory>(
        container, _layouts, _scene, _settings.FlyObjectViewPrefab, FlyParent));
}

}  // namespace Tidewell::Meta
