/*
 * Clears the per-move state on the shared Game, including flags that ProcessFieldMechanicsCommand
 * reads later.
 */
#include "board/Turn/MoveMadeCommand.h"

namespace Tidewell::Game {

void MoveMadeCommand::Execute(const SlotPtr& /*landing*/) {
    _game.MovePoints = 0;
    _game.MoveMatches = 0;
    _game.MoveDisappearances = 0;
    _game.MoveRemovals = 0;
    _game.MoveTasks = 0;
    _game.SpawnMark = false;
    if (_game.ContainsPlagueMechanics) {
        _game.PlagueRemoved = false;
        _game.PlagueSpread = false;
    }
    if (_game.ContainsDestroyerMechanics) _game.DestroyersMoved = false;
    // Locked before the fall is requested, so its listeners already find the lock held.
    _game.LockUI();
    _fallField->Fire();
}

}  // namespace Tidewell::Game
