/*
 * Redraws a row from its entry: the number, the box picture and the badge. Switches are set both
 * ways on each call, so a row can be redrawn for another entry without keeping the old number or
 * box.
 */
#include "events/Views/Common/PrizeBoxRowView.h"

#include "platform/engine/Node.h"
#include "platform/i18n/Format.h"

namespace Tidewell::Events {

void PrizeBoxRowView::UpdateState(const Entry& entry) {
    UpdateCommon(entry);
    const int rank = entry.Rank;
    const bool numbered = rank > 3;
    _rankLabel->GetNode().SetActive(numbered);
    if (numbered) _rankLabel->SetText(I18n::Format("{0}", rank));

    // Rank 2 with a taken reward picks from the opened boxes; without a reward there is no
    // picture.
    const UI::SpriteRef* prize =
        entry.RewardExists ? PickByRank(entry.RewardTaken ? _openedPrizeSprites : _prizeSprites, rank) : nullptr;
    // A row that earns a prize on a later redraw shows it again.
    _prizeIcon->GetNode().SetActive(prize != nullptr);
    if (prize != nullptr) {
        _prizeIcon->SetSprite(prize->Name());
        // The native size comes from the sprite, so it follows SetSprite; a 200 unit picture then
        // shows at 70.
        _prizeIcon->SetNativeSize();
        _prizeIcon->GetNode().SetLocalScale({PrizeIconScale, PrizeIconScale, PrizeIconScale});
    }
    if (const UI::SpriteRef* badge = PickByRank(_rankSprites, rank)) {
        _rankIcon->SetSprite(badge->Name());
        _rankIcon->SetNativeSize();
    }
}

const UI::SpriteRef* PrizeBoxRowView::PickByRank(const std::vector<UI::SpriteRef>& sprites, int rank) {
    const UI::SpriteRef* sprite = ByRank(sprites, rank);
    return sprite != nullptr && !sprite->Empty() ? sprite : nullptr;
}

}  // namespace Tidewell::Events
