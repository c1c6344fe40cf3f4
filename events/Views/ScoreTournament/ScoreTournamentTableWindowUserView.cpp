/*
 * Draws one leaderboard row: the common part, then rank, avatar, prize and badge. Prizes, badges
 * and label colours are looked up by rank, and a rank without an entry is allowed for each. The
 * avatar text is either a web address to load or the name of a sprite in the avatar atlas.
 */
#include "events/Views/ScoreTournament/ScoreTournamentTableWindowUserView.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/i18n/Format.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<ScoreTournamentTableWindowUserView> registration;

// The match is case-sensitive and needs the scheme at the very start.
bool IsWebAddress(const std::string& text) { return text.starts_with("http://") || text.starts_with("https://"); }
}  // namespace

void ScoreTournamentTableWindowUserView::UpdateState(const Entry& entry) {
    UpdateCommon(entry);
    const int rank = entry.Rank;
    _rankLabel->SetText(I18n::Format("{0}", rank));
    UpdateAvatar(entry.Avatar);

    // A rank may have a prize picture while its entry has no reward, so the entry is asked first.
    const UI::SpriteRef* prize = entry.RewardExists ? ByRank(_prizeSprites, rank) : nullptr;
    const Render::SpritePtr prizeSprite = prize != nullptr ? prize->Get() : nullptr;
    if (prizeSprite != nullptr) _prizeIcon->SetSprite(prizeSprite);
    // Without a sprite the icon is hidden, so a prize set earlier does not stay visible.
    _prizeIcon->GetNode().SetActive(prizeSprite != nullptr);

    // The badge keeps the row's slot: the pictures differ in size.
    if (const UI::SpriteRef* badge = ByRank(_rankSprites, rank)) _rankIcon->SetSprite(badge->Get());
    // A rank with no colour of its own leaves the label's colour as it is.
    if (const Render::Color* colour = ByRank(_rankLabelMaterials, rank)) _rankLabel->SetColor(*colour);
}

void ScoreTournamentTableWindowUserView::UpdateAvatar(const std::string& avatar) {
    // An empty avatar leaves the present picture in place.
    if (avatar.empty()) return;
    if (avatar.find("//") != std::string::npos) {
        // Only web addresses are fetched; anything else that looks like an address is left alone.
        if (IsWebAddress(avatar)) _avatarImage->LoadImage(avatar);
        return;
    }
    const auto& names = _avatarAtlas.sprites;
    // Only names listed in the atlas are resolved; an unknown one keeps the present picture.
    if (std::find(names.begin(), names.end(), avatar) == names.end()) return;
    if (Render::SpritePtr sprite = UI::SpriteRef(avatar).Get()) _avatarImage->LoadImage(sprite);
}

}  // namespace Tidewell::Events
