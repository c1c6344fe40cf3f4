/*
 * Clears the three Facebook fields before firing either signal, so listeners and the save see the
 * disconnected profile.
 */
#include "core/Social/LogOutFacebookCommand.h"

namespace Tidewell {

void LogOutFacebookCommand::Execute() {
    if (!_sdk.IsInitialized()) return;
    _sdk.LogOut();
    _player.FacebookId.clear();
    _player.FacebookName.clear();
    _player.FacebookAvatar.clear();
    _loggedOutSignal->Fire();
    _savePlayerProfileSignal->Fire();
}

}  // namespace Tidewell
