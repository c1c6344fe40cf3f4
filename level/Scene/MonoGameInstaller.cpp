#include "level/Scene/MonoGameInstaller.h"

#include "commerce/Fly/FlyRewardsInstaller.h"
#include "commerce/Store/StoreWindowLayouts.h"
#include "core/Windows/WindowsInstaller.h"
#include "game_ui/GameWindowLayouts.h"
#include "level/Battle/BaseEnemy.h"
#include "level/Scene/BattleViewsInstaller.h"
#include "platform/inject/ProjectContext.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Game {

MonoGameInstaller::Settings MonoGameInstaller::DefaultSettings() {
    Settings settings;
    settings.WindowTemplates = WindowsInstaller::CommonWindowLayouts();
    const auto& game = GameWindowLayouts();
    settings.WindowTemplates.insert(settings.WindowTemplates.end(), game.begin(), game.end());
    const auto& store = Purchasing::StoreWindowLayouts::List();
    settings.WindowTemplates.insert(settings.WindowTemplates.end(), store.begin(), store.end());
    return settings;
}

void MonoGameInstaller::InstallBindings(Inject::Container& container) const {
    WindowsInstaller::InstallBindings(container, _scene, _layouts, _settings.WindowTemplates);
    Purchasing::FlyRewardsInstaller::InstallBindings(container, _scene, _layouts, "", "UI", "");
    BattleViewsInstaller::InstallBindings(container, _scene, BattleLayoutRoot);
    container.BindInstance(
        std::make_shared<BaseEnemy::Factory>(container, _layouts, _scene, EnemyTemplate, BattleLayoutRoot));
}

}  // namespace Tidewell::Game
