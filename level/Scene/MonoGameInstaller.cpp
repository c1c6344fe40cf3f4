/*
 * Binds the factories that make the scene's windows, rewards, enemies, battle views and panels,
 * passing each the stored scene and loader. The battle views and the enemy factory share one root
 * name, so both build under the same object.
 */
#include "level/Scene/MonoGameInstaller.h"

#include "commerce/Fly/FlyRewardsInstaller.h"
#include "core/Windows/WindowsInstaller.h"
#include "level/Battle/BaseEnemy.h"
#include "level/Scene/BattleViewsInstaller.h"
#include "level/Scene/BoardPanelsInstaller.h"
#include "level/Scene/GameBoardInstaller.h"
#include "level/Scene/GameBoardSettings.h"
#include "level/Scene/PanelViewsInstaller.h"
#include "platform/inject/ProjectContext.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Game {

void MonoGameInstaller::InstallBindings(Inject::Container& container) const {
    WindowsInstaller::InstallBindings(container, _scene, _layouts);
    Purchasing::FlyRewardsInstaller::InstallBindings(container, _scene, _layouts, "", "UI", "");
    BattleViewsInstaller::InstallBindings(container, _scene, BattleLayoutRoot);
    container.BindInstance(
        std::make_shared<BaseEnemy::Factory>(container, _layouts, _scene, EnemyTemplate, BattleLayoutRoot));
    PanelViewsInstaller::InstallBindings(container, _scene, _layouts);
    BoardPanelsInstaller::InstallBindings(container, _scene, _layouts);
    // Without settings the board's bindings are left out, and PlaceFieldViewCommand then finds no
    // placement and returns at once.
    if (const GameBoardSettings* board = GameBoardInstaller::SettingsOf(_scene))
        GameBoardInstaller::InstallBindings(container, _scene, _layouts, *board);
}

}  // namespace Tidewell::Game
