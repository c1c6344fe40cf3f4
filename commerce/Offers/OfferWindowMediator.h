#pragma once
// Sells the offer of the window's OfferId. A buy press with the purchase manager not initialised opens the
// lost-connection window and closes the offer; otherwise the buy button stops accepting presses and the
// offer's product is asked for through BuyStoreProductSignal, with no time limit: a failure makes the
// button accept presses again. The success of the offer's product ends the offer (OfferBoughtSignal),
// flies four coins from the coin text and the lives and boosters to their panels, and closes the window
// 0.3 s later. An OfferId that names no configured offer, or an offer whose product the catalogue does
// not hold, is logged and the window closes at once.
#include <memory>
#include <string>

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Fly/FlyObjectView.h"
#include "commerce/Offers/OfferSignals.h"
#include "commerce/Offers/OfferWindow.h"
#include "commerce/PurchaseManager.h"
#include "commerce/StoreSignals.h"
#include "core/Offers/IOffersManager.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Offers {

class OfferWindowMediator : public Mediator<OfferWindow, OfferWindowMediator> {
public:
    static constexpr int FlyingCoins = 4;

    INJECT_METHOD(IOffersManager& offersManager, Purchasing::PurchaseManager& purchaseManager,
                  std::shared_ptr<Purchasing::FlyCoinChainView::Factory> flyChainViewFactory,
                  std::shared_ptr<Purchasing::FlyObjectView::Factory> flyObjectViewFactory,
                  std::shared_ptr<Purchasing::BuyStoreProductSignal> buyStoreProductSignal,
                  std::shared_ptr<StoreProductBoughtSuccessSignal> storeProductBoughtSuccessSignal,
                  std::shared_ptr<StoreProductBoughtFailureSignal> storeProductBoughtFailureSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<OfferBoughtSignal> offerBoughtSignal,
                  std::shared_ptr<BoosterBonusCollectSignal> boosterBonusCollectSignal,
                  std::shared_ptr<HealthBonusCollectSignal> healthBonusCollectSignal,
                  std::shared_ptr<HardCurrencyBonusCollectSignal> hardCurrencyBonusCollectSignal) {
        _offersManager = &offersManager;
        _purchaseManager = &purchaseManager;
        _flyChainViewFactory = std::move(flyChainViewFactory);
        _flyObjectViewFactory = std::move(flyObjectViewFactory);
        _buyStoreProductSignal = std::move(buyStoreProductSignal);
        _storeProductBoughtSuccessSignal = std::move(storeProductBoughtSuccessSignal);
        _storeProductBoughtFailureSignal = std::move(storeProductBoughtFailureSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _offerBoughtSignal = std::move(offerBoughtSignal);
        _boosterBonusCollectSignal = std::move(boosterBonusCollectSignal);
        _healthBonusCollectSignal = std::move(healthBonusCollectSignal);
        _hardCurrencyBonusCollectSignal = std::move(hardCurrencyBonusCollectSignal);
    }

    void OnBuyButtonClicked();
    void OnOfferBoughtSuccess(const Purchasing::StoreProductPtr& product);
    void OnOfferBoughtFailure(const Purchasing::StoreProductPtr& product);

protected:
    void OnRegister() override;

private:
    Engine::Routine SpawnBonusRoutine();

    IOffersManager* _offersManager = nullptr;
    Purchasing::PurchaseManager* _purchaseManager = nullptr;
    std::shared_ptr<Purchasing::FlyCoinChainView::Factory> _flyChainViewFactory;
    std::shared_ptr<Purchasing::FlyObjectView::Factory> _flyObjectViewFactory;
    std::shared_ptr<Purchasing::BuyStoreProductSignal> _buyStoreProductSignal;
    std::shared_ptr<StoreProductBoughtSuccessSignal> _storeProductBoughtSuccessSignal;
    std::shared_ptr<StoreProductBoughtFailureSignal> _storeProductBoughtFailureSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<OfferBoughtSignal> _offerBoughtSignal;
    std::shared_ptr<BoosterBonusCollectSignal> _boosterBonusCollectSignal;
    std::shared_ptr<HealthBonusCollectSignal> _healthBonusCollectSignal;
    std::shared_ptr<HardCurrencyBonusCollectSignal> _hardCurrencyBonusCollectSignal;
    // The offered product's id; empty when the window shows no offer.
    std::string _product;
};

}  // namespace Tidewell::Offers
