#pragma once
// The piggy-bank event as commerce uses it: its settings (the product that sells the box) and the loss
// counter that a purchase resets.
#include "events/BaseGameEvent.h"
#include "events/PiggyBankEventSettings.h"

namespace Tidewell::Events {

class PiggyBankEvent : public BaseGameEvent {
public:
    virtual const PiggyBankEventSettings& Settings() const = 0;
    int LossCounter = 0;
};

}  // namespace Tidewell::Events
