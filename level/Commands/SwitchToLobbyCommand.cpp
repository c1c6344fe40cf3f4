/*
 * Goes through the same switch helper as the game scene, differing in scene name, sound group and
 * options type.
 */
#include "level/Commands/SwitchToLobbyCommand.h"

#include "level/Commands/SwitchWithSounds.h"

namespace Tidewell::Game {

void SwitchToLobbyCommand::Execute(const LobbySceneOptions& options) {
    SwitchWithSounds(*_switchSceneSignal, _routineRunner, _audioPlayer, SceneName, SoundsGroup, options);
}

}  // namespace Tidewell::Game
