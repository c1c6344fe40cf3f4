#pragma once
// One player's row in the score tournament's table: rank badge and number, name (plain text), avatar, points
// and, for a rank that pays, a prize icon whose tooltip lists the rank's rewards.
// Settings (layout data): _rankIcon, _rankLabel, _prizeIcon, _nameLabel, _avatarImage, _pointsLabel,
// _tooltip, and by rank from rank 1 (the last serving every higher rank) _rankSprites, _rankLabelMaterials
// (the number's colour) and _prizeSprites; _avatarAtlas (the built-in avatars).
#include <functional>
#include <string>
#include <vector>

#include "core/Views/View.h"
#include "core/Widgets/Images/NetworkImage.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "core/Widgets/Tooltips/DynamicTooltip.h"
#include "platform/engine/Node.h"
#include "platform/json/Fields.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Color.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonCodecs.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Events {

class ScoreTournamentTableWindowUserView : public View {
public:
    using BuildTooltipMethod = std::function<void(Engine::Node& target, int rank)>;

    void Initialize(int rank, int score, const std::string& name, const std::string& avatar, bool rewardExists,
                    BuildTooltipMethod buildTooltipMethod);
    void UpdateState(int rank, int score, const std::string& name, const std::string& avatar, bool rewardExists);

    int UserRank() const { return _userRank; }
    // A row copied after the window's injection takes the window's web client for its avatar.
    void SetHttpClient(Net::HttpClient* http) { _avatarImage->SetHttpClient(http); }

    JSON_FIELDS(_rankIcon, _rankLabel, _prizeIcon, _nameLabel, _avatarImage, _pointsLabel, _tooltip, _rankSprites,
                _rankLabelMaterials, _prizeSprites, _avatarAtlas)

private:
    void UpdateAvatar(const std::string& avatar);

    UI::LayoutMember<UI::Image> _rankIcon;
    UI::LayoutMember<UI::Label> _rankLabel;
    UI::LayoutMember<UI::Image> _prizeIcon;
    UI::LayoutMember<UI::Label> _nameLabel;
    UI::LayoutMember<NetworkImage> _avatarImage;
    UI::LayoutMember<UI::Label> _pointsLabel;
    UI::LayoutMember<DynamicTooltip> _tooltip;
    std::vector<UI::SpriteRef> _rankSprites;
    std::vector<Render::Color> _rankLabelMaterials;
    std::vector<UI::SpriteRef> _prizeSprites;
    SpriteAtlas _avatarAtlas;
    BuildTooltipMethod _buildTooltipMethod;
    int _userRank = 0;
};

}  // namespace Tidewell::Events
