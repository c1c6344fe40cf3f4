/*
 * Shows one booster group by setting an icon and an amount on components that the layout supplies.
 * The icon name comes from the booster helpers and is checked against the atlas's sprite list
 * before use.
 */
#include "commerce/Rewards/BoosterWithAmountRewardView.h"

#include <algorithm>
#include <string>

#include "board/BoosterHelpers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/i18n/Format.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<BoosterWithAmountRewardView> registration;
}  // namespace

std::string_view BoosterWithAmountRewardView::IconName(Game::BoosterType type) {
    return Game::BoosterHelpers::GetBoosterIconNameByBoosterType(type);
}

void BoosterWithAmountRewardView::Initialize(Game::BoosterType type, int amount) {
    // Looked up first: a type that throws here leaves the view and BoosterType unchanged.
    const std::string icon(IconName(type));
    const auto& sprites = _boosterIconsAtlas.sprites;
    if (std::find(sprites.begin(), sprites.end(), icon) != sprites.end()) {
        _boosterIcon->SetSprite(icon);
    } else {
        // The image keeps its previous sprite, and the type and amount are still updated.
        Engine::Log::Error("The atlas {0} has no sprite {1}", _boosterIconsAtlas.name, icon);
    }
    BoosterType = type;
    if (amount == 1 && _hideAmountLabelForOneBooster) {
        _amountLabel->GetNode().SetActive(false);
        return;
    }
    _amountLabel->SetText(I18n::Format("x{0}", amount));
}

}  // namespace Tidewell::Purchasing
