#include "events/Views/ScoreTournamentTableWindowUserView.h"

#include <algorithm>

#include "platform/i18n/Format.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<ScoreTournamentTableWindowUserView> registration;

// Ranks start at 1; the last entry serves every rank past the list. Null for an empty list or no rank.
template <class T>
const T* ByRank(const std::vector<T>& values, int rank) {
    if (values.empty() || rank < 1) return nullptr;
    const auto index = std::min(static_cast<std::size_t>(rank - 1), values.size() - 1);
    return &values[index];
}

bool IsWebAddress(const std::string& text) { return text.starts_with("http://") || text.starts_with("https://"); }
}  // namespace

void ScoreTournamentTableWindowUserView::Initialize(int rank, int score, const std::string& name,
                                                    const std::string& avatar, bool rewardExists,
                                                    BuildTooltipMethod buildTooltipMethod) {
    _buildTooltipMethod = std::move(buildTooltipMethod);
    _tooltip->Initialize([this](Engine::Node& container) {
        if (_buildTooltipMethod) _buildTooltipMethod(container, _userRank);
    });
    UpdateState(rank, score, name, avatar, rewardExists);
}

void ScoreTournamentTableWindowUserView::UpdateState(int rank, int score, const std::string& name,
                                                     const std::string& avatar, bool rewardExists) {
    _userRank = rank;
    _rankLabel->SetText(I18n::Format("{0}", rank));
    _pointsLabel->SetText(I18n::Format("{0}", score));
    // Other players' names are shown as they are: plain text, no markup.
    _nameLabel->SetPlainText(name);
    _tooltip->SetDisabled(!rewardExists);
    UpdateAvatar(avatar);

    const UI::SpriteRef* prize = rewardExists ? ByRank(_prizeSprites, rank) : nullptr;
    const Render::SpritePtr prizeSprite = prize != nullptr ? prize->Get() : nullptr;
    if (prizeSprite != nullptr) _prizeIcon->SetSprite(prizeSprite);
    _prizeIcon->GetNode().SetActive(prizeSprite != nullptr);

    // The badge keeps the row's slot: the pictures differ in size.
    if (const UI::SpriteRef* badge = ByRank(_rankSprites, rank)) _rankIcon->SetSprite(badge->Get());
    if (const Render::Color* colour = ByRank(_rankLabelMaterials, rank)) _rankLabel->SetColor(*colour);
}

void ScoreTournamentTableWindowUserView::UpdateAvatar(const std::string& avatar) {
    if (avatar.empty()) return;
    if (avatar.find("//") != std::string::npos) {
        // Only web addresses are fetched; anything else that looks like an address is left alone.
        if (IsWebAddress(avatar)) _avatarImage->LoadImage(avatar);
        return;
    }
    const auto& names = _avatarAtlas.sprites;
    if (std::find(names.begin(), names.end(), avatar) == names.end()) return;
    if (Render::SpritePtr sprite = UI::SpriteRef(avatar).Get()) _avatarImage->LoadImage(sprite);
}

}  // namespace Tidewell::Events
