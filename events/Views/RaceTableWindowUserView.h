#pragma once
// One row of the race table: the rank (a badge for ranks 1 to 3, the number beside a badge beyond), the name,
// the points and, where the rank has a prize, the prize box whose tooltip lists it.
// Settings (layout data): _rankIcon, _rankLabel, _prizeIcon, _nameLabel, _pointsLabel, _tooltip and the
// sprite lists _rankSprites, _prizeSprites, _openedPrizeSprites (from rank 1; the last serves every higher
// rank).
#include <functional>
#include <string>
#include <vector>

#include "core/Views/View.h"
#include "core/Widgets/Tooltips/DynamicTooltip.h"
#include "platform/engine/Node.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Events {

class RaceTableWindowUserView : public View {
public:
    using BuildTooltip = std::function<void(Engine::Node& target, int rank)>;

    void Initialize(int rank, int score, const std::string& name, bool rewardExists, bool rewardTaken,
                    BuildTooltip buildTooltipMethod);
    void UpdateState(int rank, int score, const std::string& name, bool rewardExists, bool rewardTaken);
    int UserRank() const { return _userRank; }

    JSON_FIELDS(_rankIcon, _rankLabel, _prizeIcon, _nameLabel, _pointsLabel, _tooltip, _rankSprites, _prizeSprites,
                _openedPrizeSprites)

private:
    static const std::string* SpriteFor(const std::vector<std::string>& sprites, int rank);

    UI::LayoutMember<UI::Image> _rankIcon;
    UI::LayoutMember<UI::Label> _rankLabel;
    UI::LayoutMember<UI::Image> _prizeIcon;
    UI::LayoutMember<UI::Label> _nameLabel;
    UI::LayoutMember<UI::Label> _pointsLabel;
    UI::LayoutMember<DynamicTooltip> _tooltip;
    std::vector<std::string> _rankSprites;
    std::vector<std::string> _prizeSprites;
    std::vector<std::string> _openedPrizeSprites;
    BuildTooltip _buildTooltipMethod;
    int _userRank = 0;
};

}  // namespace Tidewell::Events
