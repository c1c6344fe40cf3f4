/*
 * Charges a life and fires the save, with PlayerLifeTaken as the guard that turns repeated calls
 * into no-ops.
 */
#include "level/Commands/TakePlayerLifeCommand.h"

#include <array>
#include <string>
#include <tuple>

namespace Tidewell::Game {

void TakePlayerLifeCommand::Execute() {
    if (_game.PlayerLifeTaken || _game.LevelType == LevelType::DayLevel) return;
    _game.PlayerLifeTaken = true;
    (void)_player.TakeLife(false);
    _savePlayerProfileSignal->Fire();
}

}  // namespace Tidewell::Game
