/*
 * Subscribes to the window's OkButtonClicked in OnRegister, keeps the subscription in _connections
 * and answers the event by closing the View.
 */
#include "lobby/Windows/SupportWindowMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<SupportWindowMediator> registration;
}  // namespace

void SupportWindowMediator::OnRegister() {
    _connections.Add(View->OkButtonClicked.Add([this] { OnOkButtonClicked(); }));
}

void SupportWindowMediator::OnOkButtonClicked() { View->Close(); }

}  // namespace Tidewell::Meta
