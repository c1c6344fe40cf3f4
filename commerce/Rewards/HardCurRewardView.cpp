/*
 * Writes the amount into the layout's label as given, so 50 reads "x50"; hiding amounts below 1 is
 * the caller's task.
 */
#include "commerce/Rewards/HardCurRewardView.h"

#include "platform/i18n/Format.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<HardCurRewardView> registration;
}  // namespace

void HardCurRewardView::Initialize(int amount) { _amountLabel->SetText(I18n::Format("x{0}", amount)); }

}  // namespace Tidewell::Purchasing
