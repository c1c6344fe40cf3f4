/*
 * Subscribes to the window's AgainButtonClicked when registered and answers it by closing the
 * view; the subscription is kept in _connections.
 */
#include "lobby/Windows/FacebookFailWindowMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<FacebookFailWindowMediator> registration;
}  // namespace

void FacebookFailWindowMediator::OnRegister() {
    _connections.Add(View->AgainButtonClicked.Add([this] { OnAgainButtonClicked(); }));
}

void FacebookFailWindowMediator::OnAgainButtonClicked() { View->Close(); }

}  // namespace Tidewell::Meta
