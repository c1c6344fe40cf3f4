/*
 * Refreshes the cheater mode and then pushes a login.
 */
#include "online/Tallybird/ActivateTallybirdCommand.h"

#include "online/Tallybird/LoginEvent.h"

namespace Tidewell::Tallybird {

void ActivateTallybirdCommand::Execute() {
    // Set before the push so the login meets the current mode; without a player the mode is off.
    _tallybird.SetIgnoreEventsMode(_player && _player->Cheater());
    LoginEvent login;
    login.Cohort = _player ? _player->Cohort() : 0;
    _tallybird.PushEvent(login);
}

}  // namespace Tidewell::Tallybird
