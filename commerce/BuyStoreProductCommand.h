#pragma once
// Buys one catalogue product for a window: fires StoreProductBoughtStartSignal, buys through the purchase
// manager and turns its outcome into, on success, the update signals of the product's payouts (in order),
// PlayerPayerTypeUpdateSignal and StoreProductBoughtSuccessSignal; on failure StoreProductBoughtFailureSignal.
// By then the purchase is granted and saved. It first leaves full-screen mode. A buy while another purchase
// is open is refused at once with the failure signal, so each purchase's outcome is told once. The firers
// check PurchaseManager::Initialized.
#include <memory>
#include <string>

#include "commerce/PurchaseManager.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/engine/Connection.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Purchasing {

class BuyStoreProductCommand {
public:
    INJECT(BuyStoreProductCommand(Player& player, PurchaseManager& purchaseManager,
                                  std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                                  std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
                                  std::shared_ptr<PlayerPayerTypeUpdateSignal> playerPayerTypeUpdateSignal,
                                  std::shared_ptr<StoreProductBoughtStartSignal> storeProductBoughtStartSignal,
                                  std::shared_ptr<StoreProductBoughtSuccessSignal> storeProductBoughtSuccessSignal,
                                  std::shared_ptr<StoreProductBoughtFailureSignal> storeProductBoughtFailureSignal));

    void Execute(const std::string& productId);
    void OnProductPurchased(const StoreProductPtr& product);
    void OnProductPurchaseFailed(const StoreProductPtr& product);

private:
    Player& _player;
    PurchaseManager& _purchaseManager;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<PlayerBoostersUpdateSignal> _playerBoostersUpdateSignal;
    std::shared_ptr<PlayerPayerTypeUpdateSignal> _playerPayerTypeUpdateSignal;
    std::shared_ptr<StoreProductBoughtStartSignal> _storeProductBoughtStartSignal;
    std::shared_ptr<StoreProductBoughtSuccessSignal> _storeProductBoughtSuccessSignal;
    std::shared_ptr<StoreProductBoughtFailureSignal> _storeProductBoughtFailureSignal;
    Engine::Connection _purchased;
    Engine::Connection _failed;
};

}  // namespace Tidewell::Purchasing
