#pragma once
// One row of the star tournament's table: the rank badge (and the rank as text past 3), the name, the points
// and, for a rewarded rank, the prize icon whose tooltip lists the prize of the rank the row shows now.
// Settings (layout data): _rankIcon, _rankLabel, _prizeIcon, _nameLabel, _pointsLabel, _tooltip, and the
// sprite lists _rankSprites, _prizeSprites, _openedPrizeSprites (index 0 for rank 1; a higher rank takes
// the last one).
#include <functional>
#include <string>
#include <vector>

#include "core/Views/View.h"
#include "core/Widgets/Tooltips/DynamicTooltip.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Events {

class StarTournamentTableWindowUserView : public View {
public:
    static constexpr float PrizeIconScale = 0.35f;

    // Builds a tooltip's content (its container) for a rank.
    using BuildTooltipMethod = std::function<void(Engine::Node& container, int rank)>;

    void Initialize(int rank, int score, const std::string& name, bool rewardExists, bool rewardTaken,
                    BuildTooltipMethod buildTooltipMethod);
    void UpdateState(int rank, int score, const std::string& name, bool rewardExists, bool rewardTaken);

    int UserRank() const { return _userRank; }
    const UI::Label& RankLabel() const { return *_rankLabel; }
    const UI::Label& NameLabel() const { return *_nameLabel; }
    const UI::Label& PointsLabel() const { return *_pointsLabel; }
    const UI::Image& RankIcon() const { return *_rankIcon; }
    const UI::Image& PrizeIcon() const { return *_prizeIcon; }
    DynamicTooltip& RowTooltip() const { return *_tooltip; }

    JSON_FIELDS(_rankIcon, _rankLabel, _prizeIcon, _nameLabel, _pointsLabel, _tooltip, _rankSprites, _prizeSprites,
                _openedPrizeSprites)

private:
    static const UI::SpriteRef* PickByRank(const std::vector<UI::SpriteRef>& sprites, int rank);

    UI::LayoutMember<UI::Image> _rankIcon;
    UI::LayoutMember<UI::Label> _rankLabel;
    UI::LayoutMember<UI::Image> _prizeIcon;
    UI::LayoutMember<UI::Label> _nameLabel;
    UI::LayoutMember<UI::Label> _pointsLabel;
    UI::LayoutMember<DynamicTooltip> _tooltip;
    std::vector<UI::SpriteRef> _rankSprites;
    std::vector<UI::SpriteRef> _prizeSprites;
    std::vector<UI::SpriteRef> _openedPrizeSprites;
    BuildTooltipMethod _buildTooltipMethod;
    int _userRank = 0;
};

}  // namespace Tidewell::Events
