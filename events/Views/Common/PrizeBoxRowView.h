#pragma once
// A ranked table's row whose prize is a box, drawn opened once the rank's reward is taken: the badge alone
// shows ranks 1 to 3, a higher rank has its number on the badge too.
// Settings (layout data): those of RankedTableRowView, and _openedPrizeSprites (by rank as _prizeSprites).
#include <vector>

#include "events/Views/Common/RankedTableRowView.h"
#include "platform/json/Fields.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Events {

class PrizeBoxRowView : public RankedTableRowView {
public:
    static constexpr float PrizeIconScale = 0.35f;

    void UpdateState(const Entry& entry) override;

    JSON_FIELDS_DERIVED(RankedTableRowView, _openedPrizeSprites)

private:
    // An empty slot is no sprite.
    static const UI::SpriteRef* PickByRank(const std::vector<UI::SpriteRef>& sprites, int rank);

    std::vector<UI::SpriteRef> _openedPrizeSprites;
};

}  // namespace Tidewell::Events
