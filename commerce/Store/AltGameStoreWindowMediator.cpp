/*
 * Links the alternative store's window to the purchase manager and the purchase signals.
 * OnRegister subscribes first and then hands the view its products. From there a press runs
 * through OnPurchaseRequested to the buy signal, and the result comes back separately through
 * OnProductBoughtSuccess, which closes the window at once or starts SpawnBonusRoutine.
 */
#include "commerce/Store/AltGameStoreWindowMediator.h"

#include "commerce/Store/GameStoreWindowOptions.h"
#include "core/Purchasing/StoreProductType.h"
#include "core/Windows/LostConnectionWindow.h"
#include "core/Windows/WindowType.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<AltGameStoreWindowMediator> registration;
}  // namespace

void AltGameStoreWindowMediator::OnRegister() {
    _connections.Add(_storeProductBoughtSuccessSignal->Subscribe(
        [this](const StoreProductPtr& product) { OnProductBoughtSuccess(product); }));
    _connections.Add(View->PurchaseRequested.Add([this](const std::string& id) { OnPurchaseRequested(id); }));
    std::vector<StoreProductPtr> products;
    for (const StoreProductPtr& product : _purchaseManager->GetAllProducts()) {
        // The mark may stand anywhere in the id, and the catalogue's order is kept.
        if (product->ProductType() == StoreProductType::Currency &&
            product->ID().find(AltProductMark) != std::string::npos)
            products.push_back(product);
    }
    View->InitializeByMediator(products);
}

void AltGameStoreWindowMediator::OnPurchaseRequested(const std::string& productId) {
    if (!_purchaseManager->Initialized()) {
        _pushWindowSignal->Fire(WindowType<LostConnectionWindow>(), std::make_shared<WindowOptions>());
        View->Close();
        return;
    }
    // Tried after the Initialized check, so a press that ends in the lost-connection window does
    // not use up the interval.
    if (_buyAttempts.TryAccept(Engine::Time::RealtimeSinceStartup())) _buyStoreProductSignal->Fire(productId);
}

void AltGameStoreWindowMediator::OnProductBoughtSuccess(const StoreProductPtr& product) {
    if (!product) return;
    auto options = View->OptionsAs<GameStoreWindowOptions>();
    // Options that are missing or of another type count as no animation.
    if (!options || !options->WithSuccessAnimation) {
        View->Close();
        return;
    }
    // A product without a card here starts no routine, and this handler then leaves the window
    // open.
    if (AltGameStoreWindowProductView* card = View->GetProductViewById(product->ID()))
        StartRoutine(SpawnBonusRoutine(product, Engine::Ref<AltGameStoreWindowProductView>(card)));
}

Engine::Routine AltGameStoreWindowMediator::SpawnBonusRoutine(StoreProductPtr product,
                                                              Engine::Ref<AltGameStoreWindowProductView> productView) {
    for (const StoreProductPayout& payout : product->Payouts()) {
        if (payout.Type != PayoutType::HardCurrency) continue;
        FlyCoinChainView& chain = _flyChainViewFactory->Create();
        chain.Initialize(FlyingCoins, productView->GetCurrencyIconPosition(), false);
        // Moved beside the mediator's node rather than under it, so the chain is not a child of
        // what closes 0.3 s later.
        chain.GetNode().SetParent(GetNode().Parent(), true);
        _hardCurrencyBonusCollectSignal->Fire(payout.Amount, &chain);
        // Started is read right after Fire, so a panel has to start the chain within its signal
        // handler to keep it.
        if (!chain.Started()) chain.Dispose();
        // One chain per purchase: the first coin payout flies and later ones are not looked at.
        break;
    }
    co_await Engine::WaitSeconds{CloseDelaySeconds};
    View->Close();
}

}  // namespace Tidewell::Purchasing
