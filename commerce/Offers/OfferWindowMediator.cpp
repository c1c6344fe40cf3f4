/*
 * Turns the window's offer id into a product, sends the buy request and answers the purchase
 * signals. Results come through shared signals and not as a reply to the request, so the stored
 * product id is what tells the offer's own success from another purchase. A success ends the offer
 * first and then starts the routine that flies the rewards and closes the window.
 */
#include "commerce/Offers/OfferWindowMediator.h"

#include <optional>
#include <vector>

#include "commerce/Offers/OfferWindowOptions.h"
#include "core/Windows/LostConnectionWindow.h"
#include "core/Windows/WindowType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Offers {

namespace {
const UI::ComponentRegistration<OfferWindowMediator> registration;
}  // namespace

// The purchase signals are subscribed last, after both the offer and its product are found, so a
// window that closes at once does not react to purchases. Without options the offers manager is
// not asked, and the log names offer 0.
void OfferWindowMediator::OnRegister() {
    _connections.Add(View->BuyButtonClicked.Add([this] { OnBuyButtonClicked(); }));
    auto options = View->OptionsAs<OfferWindowOptions>();
    const int offerId = options ? options->OfferId : 0;
    const Offer* offer = options ? _offersManager->GetOfferById(offerId) : nullptr;
    if (offer == nullptr) {
        Engine::Log::Error("Unable to show offer {0}: no such offer is configured", offerId);
        View->Close();
        return;
    }
    const Purchasing::StoreProductPtr product = _purchaseManager->GetProductById(offer->Product);
    if (!product) {
        Engine::Log::Error("Unable to show offer {0}: the catalogue has no product {1}", offerId, offer->Product);
        View->Close();
        return;
    }
    _product = offer->Product;
    View->InitializeByMediator(*product, offer->Sale);
    _connections.Add(_storeProductBoughtSuccessSignal->Subscribe(
        [this](const Purchasing::StoreProductPtr& bought) { OnOfferBoughtSuccess(bought); }));
    _connections.Add(_storeProductBoughtFailureSignal->Subscribe(
        [this](const Purchasing::StoreProductPtr& failed) { OnOfferBoughtFailure(failed); }));
}

void OfferWindowMediator::OnBuyButtonClicked() {
    if (!_purchaseManager->Initialized()) {
        _pushWindowSignal->Fire(WindowType<LostConnectionWindow>(), std::make_shared<WindowOptions>());
        View->Close();
        return;
    }
    // Switched off before the request is fired, so that a failure raised during Fire switches the
    // button on again and is not overridden afterwards.
    View->SetBuyButtonActive(false);
    _buyStoreProductSignal->Fire(_product);
}

void OfferWindowMediator::OnOfferBoughtFailure(const Purchasing::StoreProductPtr& product) {
    (void)product;
    View->SetBuyButtonActive(true);
}

void OfferWindowMediator::OnOfferBoughtSuccess(const Purchasing::StoreProductPtr& product) {
    // Only the offer's own product ends the offer; another purchase reported meanwhile is not this one.
    if (!product || product->ID() != _product) return;
    // Fired ahead of the routine, so ending the offer does not depend on the flights being played
    // to their end.
    _offerBoughtSignal->Fire();
    StartRoutine(SpawnBonusRoutine());
}

Engine::Routine OfferWindowMediator::SpawnBonusRoutine() {
    Purchasing::FlyCoinChainView& chain = _flyChainViewFactory->Create();
    chain.Initialize(FlyingCoins, View->GetHardCurSpawnPosition(), false);
    // Hung beside this node and not under it, so the coins are not children of what closes 0.3 s
    // later.
    chain.GetNode().SetParent(GetNode().Parent(), true);

    // Works on a copy of the list, so handlers of the signals below cannot disturb the loop by
    // changing RewardViews.
    const std::vector<Purchasing::BaseRewardView*> views = View->RewardViews;
    for (std::size_t k = 0; k < views.size(); ++k) {
        Purchasing::BaseRewardView& view = *views[k];
        const bool lives = dynamic_cast<Purchasing::InfinityLivesRewardView*>(&view) != nullptr;
        Purchasing::FlyObjectView& flight = _flyObjectViewFactory->Create();
        // The fourth argument falls by 0.1 with each view: 0.3, 0.2 and 0.1 for the first three.
        // The view's dynamic type then picks the signal, lives to the health one and the rest to
        // the booster one.
        flight.Initialize(view.GetNode(), {0, 0}, 1, 0.3f - static_cast<float>(k) * 0.1f, std::nullopt);
        if (lives) _healthBonusCollectSignal->Fire(&flight);
        else _boosterBonusCollectSignal->Fire(&flight);
    }
    // Taken over by the flights.
    View->RewardViews.clear();

    _hardCurrencyBonusCollectSignal->Fire(0, &chain);
    co_await Engine::WaitSeconds{0.3};
    // Closing comes last because the coin position and the reward views used above are taken from
    // the window.
    View->Close();
}

}  // namespace Tidewell::Offers
