/*
 * Resets the handled flag and raises the board lock that TryShowTutorialCommand drops once the
 * field rests.
 */
#include "tutorials/Records/LockFieldForTutorialCommand.h"

namespace Tidewell::Tutorials {

void LockFieldForTutorialCommand::Execute() {
    _game.CurrentMoveTutorialProcessed = false;
    if (_game.GetCurrentMoveTutorial() && !_game.LockedForTutorial) _game.LockedForTutorial = true;
}

}  // namespace Tidewell::Tutorials
