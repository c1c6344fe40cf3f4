#pragma once
// The lobby's sale-chain button: shown with its countdown while a sale chain is active, hidden otherwise.
// Settings (layout data): those of EventButtonView.
#include "events/Views/Common/EventButtonView.h"

namespace Tidewell::Events {

class SaleChainEventButtonView : public EventButtonView {
public:
    void UpdateState(IGameEvent* gameEvent) override;
};

}  // namespace Tidewell::Events
