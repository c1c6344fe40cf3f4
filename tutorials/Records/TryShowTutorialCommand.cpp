#include "tutorials/Records/TryShowTutorialCommand.h"

#include "platform/engine/Log.h"
#include "tutorials/Records/MoveTutorialCheck.h"

namespace Tidewell::Tutorials {

void TryShowTutorialCommand::Execute() {
    if (_game.Finished || !_game.FieldAtRest()) return;
    if (_game.LockedForTutorial) _game.LockedForTutorial = false;
    if (_game.BotEnabled || _game.CurrentMoveTutorialProcessed) return;
    const std::optional<Game::TutorialData> tutorial = _game.GetCurrentMoveTutorial();
    if (!tutorial) return;
    _game.CurrentMoveTutorialProcessed = true;
    // A record without a step has nothing to show; it counts as handled so it is not looked at again.
    if (!tutorial->Options) {
        Engine::Log::Warning("The tutorial of move {0} has no step", tutorial->Move);
        return;
    }
    // A step the board cannot play would hold its input for good: the tutorial ends and the board is free.
    if (auto fault = MoveTutorialCheck::Fault(_game, *tutorial->Options)) {
        Engine::Log::Error("Unable to play the tutorial of move {0}: {1}", tutorial->Move, *fault);
        _game.MoveTutorialsEnded = true;
        _game.LockedForTutorial = false;
        return;
    }
    _gameTutorialShowSignal->Fire(*tutorial->Options);
}

}  // namespace Tidewell::Tutorials
