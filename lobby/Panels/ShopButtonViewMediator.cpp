/*
 * Turns the shop button's event into a push of the game store window, with options built anew for
 * each press.
 */
#include "lobby/Panels/ShopButtonViewMediator.h"

#include "commerce/Store/GameStoreWindow.h"
#include "commerce/Store/GameStoreWindowOptions.h"
#include "core/Windows/WindowType.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<ShopButtonViewMediator> registration;
}  // namespace

// Subscribing is enough here, as the view connects its button by itself in Awake.
void ShopButtonViewMediator::OnRegister() {
    _connections.Add(View->OnButtonClicked.Add([this] { OnButtonClick(); }));
}

void ShopButtonViewMediator::OnButtonClick() {
    if (_viewState->AnimatedNow()) return;
    auto options = std::make_shared<Purchasing::GameStoreWindowOptions>();
    options->WithSuccessAnimation = true;
    _pushWindowSignal->Fire(WindowType<Purchasing::GameStoreWindow>(), options);
}

}  // namespace Tidewell::Meta
