/*
 * Combines the three boosters' static checks into one answer for the board, each time from the
 * game's present state and the player.
 */
#include "tutorials/Board/BoosterTutorials.h"

#include "tutorials/Board/BombBoosterTutorialController.h"
#include "tutorials/Board/JokerBoosterTutorialController.h"
#include "tutorials/Board/PoliceBoosterTutorialController.h"

namespace Tidewell::Tutorials {

bool BoosterTutorials::Active(const Game::Game& game) const {
    return JokerBoosterTutorialController::Active(game, *_player) ||
           BombBoosterTutorialController::Active(game, *_player) ||
           PoliceBoosterTutorialController::Active(game, *_player);
}

// A booster without a lesson at this move answers false and blocks nothing. Boosters sharing an
// unlock level but not a cell would together refuse every cell.
bool BoosterTutorials::WrongSlot(const Game::Game& game, Render::Vector2Int position) const {
    return JokerBoosterTutorialController::WrongSlot(*_player, game, position) ||
           BombBoosterTutorialController::WrongSlot(*_player, game, position) ||
           PoliceBoosterTutorialController::WrongSlot(*_player, game, position);
}

}  // namespace Tidewell::Tutorials
