/*
 * Connects a level's board to the game scene in two separate steps. BindCommands adds the placing
 * command to InitGameSignal whether or not the scene has board settings, while InstallBindings
 * runs only once SettingsOf has found them. The link between the two is FieldViewPlacement: the
 * command takes it as an optional dependency and does nothing when it was not bound.
 */
#include "level/Scene/GameBoardInstaller.h"

#include <memory>

#include "board/GameSignals.h"
#include "board_view/Factories/BoardViewsInstaller.h"
#include "level/Scene/FieldViewServices.h"
#include "level/Scene/GameBoardSettings.h"
#include "level/Scene/MonoGameInstaller.h"
#include "level/Scene/PlaceFieldViewCommand.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

namespace Tidewell::Game {

void GameBoardInstaller::BindCommands(Inject::Container& c) {
    c.BindSignal<InitGameSignal>().ToCommand<PlaceFieldViewCommand>();
}

void GameBoardInstaller::InstallBindings(Inject::Container& c, Engine::Scene& scene, UI::LayoutLoader& layouts,
                                         const GameBoardSettings& settings) {
    // The placement keeps references to the scene and the loader but its own copy of the layout
    // path. The battle root is the same name the battle's factories build under, so the object the
    // command switches off is the one holding their views.
    c.BindInstance(std::make_shared<FieldViewPlacement>(
        FieldViewPlacement{scene, layouts, settings.FieldLayout(), MonoGameInstaller::BattleLayoutRoot}));
    BoardViewsInstaller::InstallBindings(c, layouts, scene, settings.ViewsParent());
    // The rules ask the field view the command places; until then, and without a board, nothing of it.
    auto services = std::make_shared<FieldViewServices>(scene, GameBoardSettings::FieldRoot);
    // One object is bound under both interfaces, so layout and mark requests reach the same
    // instance.
    c.BindInstanceAs<IBoardLayout>(services);
    c.BindInstanceAs<IChipMarkViews>(services);
}

// Null covers two cases: no root object of that name, or one without the component. The scene
// keeps ownership of the result.
const GameBoardSettings* GameBoardInstaller::SettingsOf(Engine::Scene& scene) {
    Engine::Node* node = scene.FindRoot(GameBoardSettings::NodeName);
    return node != nullptr ? node->GetComponent<GameBoardSettings>() : nullptr;
}

}  // namespace Tidewell::Game
