#pragma once
// The sale-chain button's mediator: the generic event button; a click opens the sale-chain window unless a
// lobby animation runs.
#include <memory>

#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "events/SaleChainEvent.h"
#include "events/Views/Common/EventButtonViewMediator.h"
#include "events/Views/SaleChain/SaleChainEventButtonView.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class SaleChainEventButtonViewMediator
    : public EventButtonViewMediator<SaleChainEvent, SaleChainEventButtonView, SaleChainEventButtonViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<ViewState> viewState, std::shared_ptr<PushWindowSignal> pushWindowSignal) {
        _viewState = std::move(viewState);
        _pushWindowSignal = std::move(pushWindowSignal);
    }

protected:
    void OnEventButtonClicked() override;

private:
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
};

}  // namespace Tidewell::Events
