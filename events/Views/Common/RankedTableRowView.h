#pragma once
// One row of a ranked event's table (RankedTable): the rank badge and its number, the name, the points and,
// for a rank that pays, the prize icon whose tooltip lists the prize of the rank the row shows now. A kind's
// row draws its own badge, number and prize in UpdateState; what every row shows alike is here.
// Settings (layout data): _rankIcon, _rankLabel, _prizeIcon, _nameLabel, _pointsLabel, _tooltip, and the
// sprite lists _rankSprites, _prizeSprites (index 0 for rank 1; a higher rank takes the last one).
#include <algorithm>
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
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Events {

class RankedTableRowView : public View {
public:
    // What the table draws in a row; a kind reads what it shows.
    struct Entry {
        int Rank = 0;
        int Score = 0;
        std::string Name;
        std::string Avatar;
        bool RewardExists = false;
        bool RewardTaken = false;
    };
    // Builds a tooltip's content (its container) for a rank.
    using BuildTooltipMethod = std::function<void(Engine::Node& container, int rank)>;

    // Keeps the build step, which the tooltip runs with the row's rank each time it opens (a row moved by a
    // redraw shows its new rank's prize), then draws the entry.
    void Initialize(const Entry& entry, BuildTooltipMethod buildTooltipMethod);
    virtual void UpdateState(const Entry& entry) = 0;

    int UserRank() const { return _userRank; }
    const UI::Label& RankLabel() const { return *_rankLabel; }
    const UI::Label& NameLabel() const { return *_nameLabel; }
    const UI::Label& PointsLabel() const { return *_pointsLabel; }
    const UI::Image& RankIcon() const { return *_rankIcon; }
    const UI::Image& PrizeIcon() const { return *_prizeIcon; }
    DynamicTooltip& RowTooltip() const { return *_tooltip; }

    JSON_FIELDS(_rankIcon, _rankLabel, _prizeIcon, _nameLabel, _pointsLabel, _tooltip, _rankSprites, _prizeSprites)

protected:
    // The rank kept, the points, the name as typed (no tag in it is read) and a tooltip only for a prize.
    void UpdateCommon(const Entry& entry);

    // Ranks start at 1; the last value serves every rank past the list. Null for an empty list or no rank.
    template <class T>
    static const T* ByRank(const std::vector<T>& values, int rank) {
        if (values.empty() || rank < 1) return nullptr;
        return &values[std::min(static_cast<std::size_t>(rank - 1), values.size() - 1)];
    }

    UI::LayoutMember<UI::Image> _rankIcon;
    UI::LayoutMember<UI::Label> _rankLabel;
    UI::LayoutMember<UI::Image> _prizeIcon;
    UI::LayoutMember<UI::Label> _nameLabel;
    UI::LayoutMember<UI::Label> _pointsLabel;
    UI::LayoutMember<DynamicTooltip> _tooltip;
    std::vector<UI::SpriteRef> _rankSprites;
    std::vector<UI::SpriteRef> _prizeSprites;

private:
    BuildTooltipMethod _buildTooltipMethod;
    int _userRank = 0;
};

}  // namespace Tidewell::Events
