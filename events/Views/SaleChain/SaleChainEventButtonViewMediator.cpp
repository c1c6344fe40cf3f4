/*
 * Answers a click on the sale-chain button by firing the window's type with empty options; a click
 * during a lobby animation is dropped, not kept for later.
 */
#include "events/Views/SaleChain/SaleChainEventButtonViewMediator.h"

#include "core/Windows/WindowType.h"
#include "events/Views/SaleChain/SaleChainWindow.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<SaleChainEventButtonViewMediator> registration;
}  // namespace

void SaleChainEventButtonViewMediator::OnEventButtonClicked() {
    if (_viewState->AnimatedNow()) return;
    _pushWindowSignal->Fire(WindowType<SaleChainWindow>(), WindowOptions::Empty());
}

}  // namespace Tidewell::Events
