/*
 * Finds the shop entry for the window's booster type, and sends that type on when the buy button
 * is clicked.
 */
#include "game_ui/Boosters/BuyBoosterWindowMediator.h"

#include "platform/engine/Log.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BuyBoosterWindowMediator> registration;
}  // namespace

void BuyBoosterWindowMediator::OnRegister() {
    // Subscribed before the search, whose early return would otherwise skip it.
    _connections.Add(_playerBoostersUpdateSignal->Subscribe([this](BoosterType, int) { OnBoostersUpdate(); }));
    _connections.Add(View->BuyButtonClicked.Add([this] { OnBuyButtonClicked(); }));
    const BoosterType type = Type();
    for (const BoostShopItem& item : _gameSettings->BoostShopItems)
        if (item.BoosterType() == type) {
            View->InitializeByMediator(item);
            // The first matching entry wins; later ones of the same type are not shown.
            return;
        }
    Engine::Log::Warning("No booster offer for {0}", Json::NameOf(type));
}

BoosterType BuyBoosterWindowMediator::Type() const {
    auto options = View->OptionsAs<BuyBoosterWindowOptions>();
    // The fallback matches the default in BuyBoosterWindowOptions.
    return options ? options->Type : BoosterType::Police;
}

void BuyBoosterWindowMediator::OnBuyButtonClicked() { _buyBoosterSignal->Fire(Type()); }

}  // namespace Tidewell::Game
