/*
 * Fires the push-window signal for EditProfileWindow with empty options whenever Execute runs.
 */
#include "lobby/Windows/OpenRaceProfileWindowCommand.h"

#include "lobby/Windows/EditProfileWindow.h"

namespace Tidewell::Meta {

void OpenRaceProfileWindowCommand::Execute() {
    _pushWindowSignal->Fire(WindowType<EditProfileWindow>(), WindowOptions::Empty());
}

}  // namespace Tidewell::Meta
