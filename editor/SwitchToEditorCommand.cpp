/*
 * Hands the injected signal, runner and player to the shared switch helper; the signal is
 * dereferenced, so it must be set.
 */
#include "editor/SwitchToEditorCommand.h"

#include "level/Commands/SwitchWithSounds.h"

namespace Tidewell::LevelEditor {

void SwitchToEditorCommand::Execute(int pattern) {
    Game::SwitchWithSounds(*_switchSceneSignal, _routineRunner, _audioPlayer, SceneName, SoundsGroup, pattern);
}

}  // namespace Tidewell::LevelEditor
