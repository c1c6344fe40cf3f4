#pragma once
// Unlimited lives as a reward: below a minute "{0}s" with the seconds, below an hour "{0}m" with the whole
// minutes, else "{0}h" with the whole hours (remainders dropped), each format translated.
// Settings (layout data): _timeLabel.
#include <string>

#include "commerce/Rewards/BaseRewardView.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Purchasing {

class InfinityLivesRewardView : public BaseRewardView {
public:
    void Initialize(int time);

    static std::string FormatLivesTime(int seconds);

    JSON_FIELDS(_timeLabel)

private:
    UI::LayoutMember<UI::Label> _timeLabel;
};

}  // namespace Tidewell::Purchasing
