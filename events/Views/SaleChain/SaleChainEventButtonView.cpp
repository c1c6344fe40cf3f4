#include "events/Views/SaleChain/SaleChainEventButtonView.h"

#include "events/SaleChainEvent.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<SaleChainEventButtonView> registration;
}  // namespace

void SaleChainEventButtonView::UpdateState(IGameEvent* gameEvent) {
    const bool shown = dynamic_cast<SaleChainEvent*>(gameEvent) != nullptr && gameEvent->Active();
    _button->GetNode().SetActive(shown);
    if (shown) _timerLabel->GetNode().SetActive(true);
    // The right column packs its buttons on this notice: without it a shown chain button would sit on the
    // slot of another, and a hidden one leave a gap.
    UpdateStateEvent.Raise();
}

}  // namespace Tidewell::Events
