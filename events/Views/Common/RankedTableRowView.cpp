#include "events/Views/Common/RankedTableRowView.h"

#include "platform/i18n/Format.h"

namespace Tidewell::Events {

void RankedTableRowView::Initialize(const Entry& entry, BuildTooltipMethod buildTooltipMethod) {
    _buildTooltipMethod = std::move(buildTooltipMethod);
    // The rank is read when the tooltip opens, not when the row is made.
    _tooltip->Initialize([this](Engine::Node& container) {
        if (_buildTooltipMethod) _buildTooltipMethod(container, _userRank);
    });
    UpdateState(entry);
}

void RankedTableRowView::UpdateCommon(const Entry& entry) {
    _userRank = entry.Rank;
    _pointsLabel->SetText(I18n::Format("{0}", entry.Score));
    _nameLabel->SetPlainText(entry.Name);
    _tooltip->SetDisabled(!entry.RewardExists);
}

}  // namespace Tidewell::Events
