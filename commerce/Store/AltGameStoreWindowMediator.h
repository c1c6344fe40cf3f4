#pragma once
// The alternative store's purchases. It offers the catalogue's "Currency" products whose id contains
// "_alt_". A buy press asks for the purchase through BuyStoreProductSignal, at most once every 3 s of real
// time; with the purchase manager not initialised it opens the lost-connection window and closes the store
// instead. When StoreProductBoughtSuccessSignal reports a product (already granted), the window closes at
// once unless it was opened WithSuccessAnimation; then, for a product with a card, a chain of 4 coins
// without text leaves the card's coin icon for the panel that catches it, and 0.3 s later the window closes.
// A chain that no panel takes is dropped at once rather than left on the screen.
#include <memory>
#include <string>

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/PurchaseManager.h"
#include "commerce/Store/AltGameStoreWindow.h"
#include "commerce/Store/BuyAttemptLimit.h"
#include "commerce/StoreSignals.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Purchasing {

class AltGameStoreWindowMediator : public Mediator<AltGameStoreWindow, AltGameStoreWindowMediator> {
public:
    static constexpr const char* AltProductMark = "_alt_";
    static constexpr int FlyingCoins = 4;
    static constexpr double CloseDelaySeconds = 0.3;

    INJECT_METHOD(PurchaseManager& purchaseManager, std::shared_ptr<BuyStoreProductSignal> buyStoreProductSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<StoreProductBoughtSuccessSignal> storeProductBoughtSuccessSignal,
                  std::shared_ptr<FlyCoinChainView::Factory> flyChainViewFactory,
                  std::shared_ptr<HardCurrencyBonusCollectSignal> hardCurrencyBonusCollectSignal) {
        _purchaseManager = &purchaseManager;
        _buyStoreProductSignal = std::move(buyStoreProductSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _storeProductBoughtSuccessSignal = std::move(storeProductBoughtSuccessSignal);
        _flyChainViewFactory = std::move(flyChainViewFactory);
        _hardCurrencyBonusCollectSignal = std::move(hardCurrencyBonusCollectSignal);
    }

    void OnPurchaseRequested(const std::string& productId);
    void OnProductBoughtSuccess(const StoreProductPtr& product);

protected:
    void OnRegister() override;

private:
    Engine::Routine SpawnBonusRoutine(StoreProductPtr product, Engine::Ref<AltGameStoreWindowProductView> productView);

    PurchaseManager* _purchaseManager = nullptr;
    std::shared_ptr<BuyStoreProductSignal> _buyStoreProductSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<StoreProductBoughtSuccessSignal> _storeProductBoughtSuccessSignal;
    std::shared_ptr<FlyCoinChainView::Factory> _flyChainViewFactory;
    std::shared_ptr<HardCurrencyBonusCollectSignal> _hardCurrencyBonusCollectSignal;
    BuyAttemptLimit _buyAttempts;
};

}  // namespace Tidewell::Purchasing
