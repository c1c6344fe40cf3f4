/*
 * Passes the Game's battle stats to the bottom bar when the mediator is registered.
 */
#include "level/Hud/DownPanelViewMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<DownPanelViewMediator> registration;
}  // namespace

void DownPanelViewMediator::OnRegister() {
    // The battle slot may be empty, and a null book must not be followed for its type.
    const MagicSchool battleSchool =
        _player->BattleActiveBook != nullptr ? _player->BattleActiveBook->Type : MagicSchool::Phisycal;
    View->InitializeByMediator(_game->BattlePlayerStats, _game->BattleFireBookStats, _game->BattleEarthBookStats,
                               _game->BattleAirBookStats, battleSchool);
}

}  // namespace Tidewell::Game
