#include "commerce/Rewards/InfinityLivesRewardView.h"

#include "core/Localization/T.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<InfinityLivesRewardView> registration;
}  // namespace

std::string InfinityLivesRewardView::FormatLivesTime(int seconds) {
    using Localization::T;
    // Whole units, rounded down: a reward of 5400 s reads one hour, as the grant tables expect.
    if (seconds < 60) return T::GetString("{0}s", seconds);
    if (seconds < 3600) return T::GetString("{0}m", seconds / 60);
    return T::GetString("{0}h", seconds / 3600);
}

void InfinityLivesRewardView::Initialize(int time) { _timeLabel->SetText(FormatLivesTime(time)); }

}  // namespace Tidewell::Purchasing
