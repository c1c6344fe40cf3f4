/*
 * Hands the start options to the shared switch helper, which copies them, so the caller's object
 * need not outlive the call.
 */
#include "level/Commands/SwitchToGameCommand.h"

#include "level/Commands/SwitchWithSounds.h"

namespace Tidewell::Game {

void SwitchToGameCommand::Execute(const StartGameOptions& options) {
    SwitchWithSounds(*_switchSceneSignal, _routineRunner, _audioPlayer, SceneName, SoundsGroup, options);
}

}  // namespace Tidewell::Game
