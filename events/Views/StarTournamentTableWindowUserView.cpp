#include "events/Views/StarTournamentTableWindowUserView.h"

#include "platform/engine/Node.h"
#include "platform/i18n/Format.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentTableWindowUserView> registration;
}  // namespace

void StarTournamentTableWindowUserView::Initialize(int rank, int score, const std::string& name, bool rewardExists,
                                                   bool rewardTaken, BuildTooltipMethod buildTooltipMethod) {
    _buildTooltipMethod = std::move(buildTooltipMethod);
    // The rank is read when the tooltip opens: a row moved by a redraw shows its new rank's prize.
    _tooltip->Initialize([this](Engine::Node& container) {
        if (_buildTooltipMethod) _buildTooltipMethod(container, _userRank);
    });
    UpdateState(rank, score, name, rewardExists, rewardTaken);
}

void StarTournamentTableWindowUserView::UpdateState(int rank, int score, const std::string& name, bool rewardExists,
                                                    bool rewardTaken) {
    _userRank = rank;
    const bool numbered = rank > 3;
    _rankLabel->GetNode().SetActive(numbered);
    if (numbered) _rankLabel->SetText(I18n::Format("{0}", rank));
    _pointsLabel->SetText(I18n::Format("{0}", score));
    _nameLabel->SetPlainText(name);  // as typed: no tag in it is read
    _tooltip->SetDisabled(!rewardExists);

    const UI::SpriteRef* prize =
        rewardExists ? PickByRank(rewardTaken ? _openedPrizeSprites : _prizeSprites, rank) : nullptr;
    // A row that earns a prize on a later redraw shows it again.
    _prizeIcon->GetNode().SetActive(prize != nullptr);
    if (prize != nullptr) {
        _prizeIcon->SetSprite(prize->Name());
        _prizeIcon->SetNativeSize();
        _prizeIcon->GetNode().SetLocalScale({PrizeIconScale, PrizeIconScale, PrizeIconScale});
    }
    if (const UI::SpriteRef* badge = PickByRank(_rankSprites, rank)) {
        _rankIcon->SetSprite(badge->Name());
        _rankIcon->SetNativeSize();
    }
}

const UI::SpriteRef* StarTournamentTableWindowUserView::PickByRank(const std::vector<UI::SpriteRef>& sprites,
                                                                   int rank) {
    if (sprites.empty() || rank < 1) return nullptr;
    const UI::SpriteRef& sprite =
        static_cast<std::size_t>(rank) > sprites.size() ? sprites.back() : sprites[static_cast<std::size_t>(rank) - 1];
    return sprite.Empty() ? nullptr : &sprite;
}

}  // namespace Tidewell::Events
