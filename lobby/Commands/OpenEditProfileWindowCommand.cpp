/*
 * Fires the push-window signal with the profile window's type and empty options.
 */
#include "lobby/Commands/OpenEditProfileWindowCommand.h"

#include "lobby/Windows/EditProfileWindow.h"

namespace Tidewell::Meta {

void OpenEditProfileWindowCommand::Execute() {
    _pushWindowSignal->Fire(WindowType<EditProfileWindow>(), WindowOptions::Empty());
}

}  // namespace Tidewell::Meta
