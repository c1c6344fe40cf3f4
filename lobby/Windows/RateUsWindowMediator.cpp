#include "lobby/Windows/RateUsWindowMediator.h"

#include "core/Platform/PlatformHelper.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<RateUsWindowMediator> registration;
}  // namespace

void RateUsWindowMediator::OnRegister() {
    _connections.Add(View->OnRateButtonClicked.Add([this] { OnRateButtonClicked(); }));
    _connections.Add(View->OnDislikeButtonClicked.Add([this] { OnDislikeButtonClicked(); }));
    _player->LastLevelShowRateUs = _player->Level;
    _savePlayerProfileSignal->Fire();
}

void RateUsWindowMediator::OnRateButtonClicked() {
    // Whatever the platform does with the address, the request is answered.
    (void)_linkOpener->OpenURL(PlatformHelper::GetStoreLink(_device->Identifier()));
    _player->ShowRateUsDialog = false;
    _savePlayerProfileSignal->Fire();
    View->Close();
}

void RateUsWindowMediator::OnDislikeButtonClicked() {
    const int frequency = _settings->RateUsShowFrequency;
    // A frequency below 1 is no cadence (and would divide by zero): then nothing stops the requests.
    if (frequency > 0 && (_player->Level - _settings->RateUsMinLevel) % frequency == _settings->RateUsShowTimes) {
        _player->ShowRateUsDialog = false;
    }
    View->Close();
}

}  // namespace Tidewell::Meta
