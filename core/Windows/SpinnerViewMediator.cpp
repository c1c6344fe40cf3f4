/*
 * Turns signals into show and hide calls on the view. OnRegister builds one pair of handlers,
 * subscribes them to the injected signals and hands each subscription to _connections.
 */
#include "core/Windows/SpinnerViewMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<SpinnerViewMediator> registration;
}  // namespace

void SpinnerViewMediator::OnRegister() {
    auto show = [view = View] { view->Show(); };
    auto hide = [view = View] { view->Hide(); };
    _connections.Add(_storeProductBoughtStartSignal->Subscribe(show));
    // This signal and the failure one carry a payload the spinner has no use for; the generic
    // lambda drops it and calls the shared hide handler.
    _connections.Add(_storeProductBoughtSuccessSignal->Subscribe([hide](const auto&) { hide(); }));
    _connections.Add(_storeProductBoughtFailureSignal->Subscribe([hide](const auto&) { hide(); }));
    _connections.Add(_facebookLogingStartedSignal->Subscribe(show));
    _connections.Add(_facebookLoggedInSignal->Subscribe(hide));
    _connections.Add(_facebookLogingFailedSignal->Subscribe(hide));
    _connections.Add(_showSpinnerSignal->Subscribe(show));
    _connections.Add(_hideSpinnerSignal->Subscribe(hide));
}

}  // namespace Tidewell
