#pragma once
// The lobby's offer button as the lobby's right column of buttons reads it: whether it is shown, and a
// notice after every change of that. The countdown button itself comes with the offers; nothing derives
// from it yet.
#include "core/Views/View.h"
#include "platform/engine/Event.h"

namespace Tidewell::Offers {

class OfferButtonView : public View {
public:
    // Raised after every change of Active.
    Engine::Event<> UpdateStateOffer;

    // An offer runs and the button is shown.
    virtual bool Active() const = 0;
};

}  // namespace Tidewell::Offers
