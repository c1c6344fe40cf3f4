#pragma once
// Hard currency as a reward: "x{0}" with the amount.
// Settings (layout data): _amountLabel.
#include "commerce/Rewards/BaseRewardView.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Purchasing {

class HardCurRewardView : public BaseRewardView {
public:
    void Initialize(int amount);

    JSON_FIELDS(_amountLabel)

private:
    UI::LayoutMember<UI::Label> _amountLabel;
};

}  // namespace Tidewell::Purchasing
