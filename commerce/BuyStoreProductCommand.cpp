/*
 * Buys the product with the given id and translates the purchase manager's answer into interface
 * updates. Execute refuses or subscribes and buys; the matching handler then drops both
 * connections and fires the signals. The player is only read here, to fill the update signals with
 * current totals. The connections also serve as the mark that a purchase of this command is still
 * open.
 */
#include "commerce/BuyStoreProductCommand.h"

#include <exception>

#include "core/Game/BoosterType.h"
#include "core/Purchasing/StoreProduct.h"
#include "core/Purchasing/StoreProductType.h"
#include "platform/engine/Log.h"
#include "platform/render/Graphics.h"

namespace Tidewell::Purchasing {

// The signals are later dereferenced without a null test, so each of them must be set.
BuyStoreProductCommand::BuyStoreProductCommand(
    Player& player, PurchaseManager& purchaseManager,
    std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
    std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
    std::shared_ptr<PlayerPayerTypeUpdateSignal> playerPayerTypeUpdateSignal,
    std::shared_ptr<StoreProductBoughtStartSignal> storeProductBoughtStartSignal,
    std::shared_ptr<StoreProductBoughtSuccessSignal> storeProductBoughtSuccessSignal,
    std::shared_ptr<StoreProductBoughtFailureSignal> storeProductBoughtFailureSignal)
    : _player(player), _purchaseManager(purchaseManager),
      _hardCurrencyUpdateSignal(std::move(hardCurrencyUpdateSignal)),
      _playerBoostersUpdateSignal(std::move(playerBoostersUpdateSignal)),
      _playerPayerTypeUpdateSignal(std::move(playerPayerTypeUpdateSignal)),
      _storeProductBoughtStartSignal(std::move(storeProductBoughtStartSignal)),
      _storeProductBoughtSuccessSignal(std::move(storeProductBoughtSuccessSignal)),
      _storeProductBoughtFailureSignal(std::move(storeProductBoughtFailureSignal)) {}

void BuyStoreProductCommand::Execute(const std::string& productId) {
    // A purchase dialog cannot show over a full-screen game.
    if (Render::Graphics* graphics = Render::Graphics::Current(); graphics && graphics->GetRenderer().IsFullscreen())
        graphics->GetRenderer().SetFullscreen(false);
    if (_purchased.Connected() || _purchaseManager.PurchaseInProgress()) {
        Engine::Log::Warning("Purchase of {0} refused: another purchase is open", productId);
        _storeProductBoughtFailureSignal->Fire(_purchaseManager.GetProductById(productId));
        return;
    }
    // Fired ahead of Buy, so listeners hear the start before the outcome even if that call raises
    // the outcome at once.
    _storeProductBoughtStartSignal->Fire();
    _purchased = _purchaseManager.ProductPurchased.Add([this](StoreProductPtr p) { OnProductPurchased(p); });
    _failed = _purchaseManager.ProductPurchaseFailed.Add([this](StoreProductPtr p) { OnProductPurchaseFailed(p); });
    _purchaseManager.Buy(productId);
}

void BuyStoreProductCommand::OnProductPurchased(const StoreProductPtr& product) {
    _purchased.Disconnect();
    _failed.Disconnect();
    // A null product skips just the payouts; the payer type and the success signal still go out,
    // the latter with the null product.
    if (product) {
        for (const auto& payout : product->Payouts()) {
            if (payout.Type == PayoutType::HardCurrency) {
                // The signal carries the whole balance, not the payout's share. With 100 held
                // before and a payout of 50 already granted, it sends 150; a second such payout in
                // the list repeats the current total and adds nothing.
                _hardCurrencyUpdateSignal->Fire(_player.HardCurrency());
            } else if (payout.Type == PayoutType::Booster) {
                // The try sits inside the loop, so a subtype that cannot be parsed costs only its
                // own update: the remaining payouts and the success signal still follow.
                try {
                    const auto type = Game::ParseBoosterType(payout.Subtype);
                    _playerBoostersUpdateSignal->Fire(type, _player.GetBoostersAmount(type));
                } catch (const std::exception& e) {
                    Engine::Log::Error("Unable to show the payout {0}: {1}", payout.Subtype, e.what());
                }
            }
        }
    }
    _playerPayerTypeUpdateSignal->Fire(_player.PayerType());
    _storeProductBoughtSuccessSignal->Fire(product);
}

// Nothing was granted, so no balance or payer type is announced.
void BuyStoreProductCommand::OnProductPurchaseFailed(const StoreProductPtr& product) {
    _purchased.Disconnect();
    _failed.Disconnect();
    _storeProductBoughtFailureSignal->Fire(product);
}

}  // namespace Tidewell::Purchasing
