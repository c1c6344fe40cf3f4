#include "tutorials/Records/TryShowTutorialCommand.h"

#include "platform/engine/Log.h"

namespace Tidewell::Tutorials {

void TryShowTutorialCommand::Execute() {
    if (_game.Finished || !_game.FieldAtRest()) return;
    if (_game.LockedForTutorial) _game.LockedForTutorial = false;
    if (_game.BotEnabled || _game.CurrentMoveTutorialProcessed) return;
    const std::optional<Game::TutorialData> tutorial = _game.GetCurrentMoveTutorial();
    if (!tutorial) return;
    // A record without a step has nothing to show; it counts as handled so it is not looked at again.
    if (tutorial->Options) _gameTutorialShowSignal->Fire(*tutorial->Options);
    else Engine::Log::Warning("The tutorial of move {0} has no step", tutorial->Move);
    _game.CurrentMoveTutorialProcessed = true;
}

}  // namespace Tidewell::Tutorials
