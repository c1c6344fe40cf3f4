#pragma once
// One player's row in the score tournament's table: rank badge and number, name (plain text), avatar, points
// and, for a rank that pays, a prize icon whose tooltip lists the rank's rewards.
// Settings (layout data): those of RankedTableRowView, _avatarImage, _rankLabelMaterials (the number's
// colour by rank, as the sprite lists) and _avatarAtlas (the built-in avatars).
#include <string>
#include <vector>

#include "core/Widgets/Images/NetworkImage.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "events/Views/Common/RankedTableRowView.h"
#include "platform/json/Fields.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Color.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/JsonCodecs.h"

namespace Tidewell::Events {

class ScoreTournamentTableWindowUserView : public RankedTableRowView {
public:
    void UpdateState(const Entry& entry) override;

    // A row copied after the window's injection takes the window's web client for its avatar.
    void SetHttpClient(Net::HttpClient* http) { _avatarImage->SetHttpClient(http); }

    JSON_FIELDS_DERIVED(RankedTableRowView, _avatarImage, _rankLabelMaterials, _avatarAtlas)

private:
    void UpdateAvatar(const std::string& avatar);

    UI::LayoutMember<NetworkImage> _avatarImage;
    std::vector<Render::Color> _rankLabelMaterials;
    SpriteAtlas _avatarAtlas;
};

}  // namespace Tidewell::Events
