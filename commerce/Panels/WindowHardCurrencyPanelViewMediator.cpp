/*
 * Subscribes to new totals, then fills the label from the player's current one, so the window
 * shows a figure before any signal fires.
 */
#include "commerce/Panels/WindowHardCurrencyPanelViewMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<WindowHardCurrencyPanelViewMediator> registration;
}  // namespace

void WindowHardCurrencyPanelViewMediator::OnRegister() {
    _connections.Add(_hardCurrencyUpdateSignal->Subscribe([this](int amount) { View->UpdateHardCurrency(amount); }));
    View->Initialize(_player->HardCurrency());
}

}  // namespace Tidewell::Purchasing
