/*
 * Raises both totals before firing the signal, so its listeners read the new score; once the game
 * is finished only the signal fires.
 */
#include "board/Removal/AccruePointsCommand.h"

namespace Tidewell::Game {

void AccruePointsCommand::Execute(int points, const std::shared_ptr<Slot>& slot, std::optional<ElementColor> color) {
    if (!_game.Finished) {
        _game.MovePoints += points;
        _game.Score += points;
    }
    _pointsAccrued->Fire(points, slot, color);
}

}  // namespace Tidewell::Game
