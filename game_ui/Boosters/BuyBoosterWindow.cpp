/*
 * Shows one shop entry and passes on the buy click; it neither checks the balance nor buys.
 */
#include "game_ui/Boosters/BuyBoosterWindow.h"

#include <string>

#include "board/BoosterHelpers.h"
#include "core/Localization/T.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BuyBoosterWindow> registration;
}  // namespace

void BuyBoosterWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    // The connection is kept in a member because the listener captures this.
    _buyClick = _buyButton->OnClick().AddListener([this] { BuyButtonClicked.Raise(); });
}

void BuyBoosterWindow::InitializeByMediator(const BoostShopItem& shopItem) {
    const BoosterType type = shopItem.BoosterType();
    _boosterHeader->SetText(BoosterHelpers::GetBoosterHeaderTextByBoosterType(type));
    // An Amount of 3 reads "x3".
    _boosterAmountLabel->SetText("x" + std::to_string(shopItem.Amount));
    // The price is appended after the localized text, so a translation cannot place it elsewhere.
    _boosterPriceLabel->SetText(Localization::T::GetString("Buy <sprite name=coin> ") + std::to_string(shopItem.Price));
    _boosterSloganLabel->SetText(BoosterHelpers::GetBoosterSloganTextByBoosterType(type));
    _boosterIconImage->SetSprite(std::string(BoosterHelpers::GetBoosterIconNameByBoosterType(type)));
}

}  // namespace Tidewell::Game
