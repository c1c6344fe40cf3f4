#pragma once
// A booster as a reward: its icon from the booster atlas ("police", "bomb", "joker") and "x{0}" with the
// amount. With _hideAmountLabelForOneBooster a single booster shows no amount, and the label stays hidden
// for later calls.
// Settings (layout data): _boosterIcon, _boosterIconsAtlas (a SpriteAtlas), _amountLabel,
// _hideAmountLabelForOneBooster.
#include <string_view>

#include "commerce/Rewards/BaseRewardView.h"
#include "core/Game/BoosterType.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Purchasing {

class BoosterWithAmountRewardView : public BaseRewardView {
public:
    // The type last shown.
    Game::BoosterType BoosterType = Game::BoosterType::Police;

    // A type outside the three boosters throws std::invalid_argument("Unknown booster type").
    void Initialize(Game::BoosterType type, int amount);

    static std::string_view IconName(Game::BoosterType type);

    JSON_FIELDS(_boosterIcon, _boosterIconsAtlas, _amountLabel, _hideAmountLabelForOneBooster)

private:
    UI::LayoutMember<UI::Image> _boosterIcon;
    SpriteAtlas _boosterIconsAtlas;
    UI::LayoutMember<UI::Label> _amountLabel;
    bool _hideAmountLabelForOneBooster = false;
};

}  // namespace Tidewell::Purchasing
