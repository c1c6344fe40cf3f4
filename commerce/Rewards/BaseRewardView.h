#pragma once
// The small reward item views the reward, store, offer, daily-bonus, level and event windows show.
// PrepareForCollection is the hook a window calls before it hands a view over to a flight.
#include "core/Views/View.h"

namespace Tidewell::Purchasing {

class BaseRewardView : public View {
public:
    virtual void PrepareForCollection() {}
};

}  // namespace Tidewell::Purchasing
