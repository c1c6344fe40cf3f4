#include "online/AppsFlyer/InitializeAppsflyerCommand.h"

#include "platform/engine/Waits.h"

namespace Tidewell::EventLogger {

void InitializeAppsflyerCommand::Execute() {
    _sdk.SetCustomerUserId(_device.UniqueId());
    _afManager.Initialize(_settings.AppsFlyerDevKey, _device.Identifier());
    _routines.StartRoutine(WaitAndSendEvents());
}

Engine::Routine InitializeAppsflyerCommand::WaitAndSendEvents() {
    co_await Engine::WaitSeconds{LoginDelaySeconds};
    if (!Cheater()) _sdk.SendEvent("af_login", {});
    if (!_preferences.HasKey(FirstOpenKey)) {
        // Stored before the cheater test: a cheater's first start uses it up without an event.
        _preferences.SetInt(FirstOpenKey, 1);
        if (!Cheater()) _sdk.SendEvent("af_first_open", {});
    }
}

}  // namespace Tidewell::EventLogger
