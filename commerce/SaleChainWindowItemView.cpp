/*
 * Fills one sale-chain card from a store product and the payouts of its event reward. Initialize
 * sets the price, the buy click and the coin label, then makes a view for each booster or lives
 * payout through CopyOf and adds it to RewardViews. The layout's two reward views serve as
 * patterns to copy and are not filled themselves.
 */
#include "commerce/SaleChainWindowItemView.h"

#include "commerce/BoosterOf.h"
#include "commerce/PriceFormattingHelper.h"
#include "commerce/StoreProductType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<SaleChainWindowItemView> registration;
}  // namespace

// Copies a pattern view and returns the copy's root component, or null when there is no loader or
// the copy has no such component. The injected loader goes before the Layouts pointer. Copies of
// both kinds go under the booster pattern's parent, so they share one row.
template <class T>
T* SaleChainWindowItemView::CopyOf(T& source) {
    UI::LayoutLoader* layouts = _layouts ? _layouts.get() : Layouts;
    if (layouts == nullptr) {
        Engine::Log::Error("The sale-chain card {0} has no layout loader to show its rewards", ProductId);
        return nullptr;
    }
    UI::LayoutResult copy = layouts->Copy(source.GetNode(), _boosterRewardView->GetNode().Parent());
    T* view = copy.template RootComponent<T>();
    if (view != nullptr) view->GetNode().SetActive(true);
    return view;
}

void SaleChainWindowItemView::Initialize(const StoreProduct& product, const Events::SaleChainEventReward& reward) {
    ProductId = product.ID();
    _priceLabel->SetText(PriceFormattingHelper::FormatPrice(product.LocalizedPriceString()));
    _buyClick.Disconnect();
    _buyClick = _buyButton->OnClick().AddListener([this] { BuyButtonClicked.Raise(); });

    // Stays 0 without a coin payout, and the label then shows "0".
    int coins = 0;
    for (const Events::SaleChainEventPayout& payout : reward.Payouts)
        if (payout.Type == PayoutType::HardCurrency) coins = payout.Amount;
    _currencyLabel->SetText(std::to_string(coins));

    for (const Events::SaleChainEventPayout& payout : reward.Payouts) {
        if (payout.Type == PayoutType::Booster) {
            const std::optional<Game::BoosterType> type = BoosterOf(payout.Subtype, ProductId);
            // A payout that maps to no booster is skipped, and the rest are still shown.
            if (!type) continue;
            auto* view = CopyOf(*_boosterRewardView);
            if (view == nullptr) continue;
            view->Initialize(*type, payout.Amount);
            RewardViews.push_back(view);
        } else if (payout.Type == PayoutType::InfinityLives) {
            auto* view = CopyOf(*_livesRewardView);
            if (view == nullptr) continue;
            view->Initialize(payout.Amount);
            // Puts the lives view after the siblings present at this moment.
            view->GetNode().SetAsLastSibling();
            RewardViews.push_back(view);
        }
    }
}

}  // namespace Tidewell::Purchasing
