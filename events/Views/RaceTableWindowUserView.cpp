/*
 * Fills one table row from values its owner passes in and refills it when the ranking changes.
 * Initialize wires the tooltip and then goes through UpdateState, which the owner calls directly
 * for later changes.
 */
#include "events/Views/RaceTableWindowUserView.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {

const UI::ComponentRegistration<RaceTableWindowUserView> registration;

}  // namespace

void RaceTableWindowUserView::Initialize(int rank, int score, const std::string& name, bool rewardExists,
                                         bool rewardTaken, BuildTooltip buildTooltipMethod) {
    _buildTooltipMethod = std::move(buildTooltipMethod);
    // Reads _userRank when the tooltip is built, not the rank passed here: a row that moved from
    // rank 3 to rank 1 lists the prizes of rank 1.
    _tooltip->Initialize([this](Engine::Node& container) {
        if (_buildTooltipMethod) _buildTooltipMethod(container, _userRank);
    });
    UpdateState(rank, score, name, rewardExists, rewardTaken);
}

const std::string* RaceTableWindowUserView::SpriteFor(const std::vector<std::string>& sprites, int rank) {
    if (sprites.empty() || rank < 1) return nullptr;
    const auto index = static_cast<std::size_t>(rank - 1);
    // With three sprites, rank 1 takes index 0, while rank 5 would take index 4 and is held at 2.
    return &sprites[index < sprites.size() ? index : sprites.size() - 1];
}

void RaceTableWindowUserView::UpdateState(int rank, int score, const std::string& name, bool rewardExists,
                                          bool rewardTaken) {
    _userRank = rank;
    const bool badgeAlone = rank >= 1 && rank <= 3;
    _rankLabel->GetNode().SetActive(!badgeAlone);
    if (!badgeAlone) _rankLabel->SetText(std::to_string(rank));
    _pointsLabel->SetText(std::to_string(score));
    _nameLabel->SetPlainText(name);  // as typed: no tag in it is read
    _tooltip->SetDisabled(!rewardExists);
    const std::string* prize =
        rewardExists ? SpriteFor(rewardTaken ? _openedPrizeSprites : _prizeSprites, rank) : nullptr;
    if (prize != nullptr) {
        _prizeIcon->GetNode().SetActive(true);
        _prizeIcon->SetSprite(*prize);
        // Follows SetSprite because the native size is that of the sprite just set.
        _prizeIcon->SetNativeSize();
        _prizeIcon->GetNode().SetLocalScale({0.35f, 0.35f, 0.35f});
    } else {
        _prizeIcon->GetNode().SetActive(false);
    }
    if (const std::string* badge = SpriteFor(_rankSprites, rank)) {
        _rankIcon->SetSprite(*badge);
        _rankIcon->SetNativeSize();
    }
}

}  // namespace Tidewell::Events
