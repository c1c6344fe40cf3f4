/*
 * Fills one card from two sources: the product gives the id and price text, the chain's reward
 * gives the coins and the reward views. Clicks on the buy button come out as BuyButtonClicked.
 */
#include "commerce/Store/SaleChainWindowItemView.h"

#include "commerce/Store/PayoutRewardViews.h"
#include "commerce/Store/PriceFormattingHelper.h"
#include "core/Purchasing/StoreProductType.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<SaleChainWindowItemView> registration;
}  // namespace

void SaleChainWindowItemView::Initialize(const StoreProduct& product, const Events::SaleChainEventReward& reward) {
    ProductId = product.ID();
    _priceLabel->SetText(PriceFormattingHelper::FormatPrice(product.LocalizedPriceString()));
    _buyClick.Disconnect();
    _buyClick = _buyButton->OnClick().AddListener([this] { BuyButtonClicked.Raise(); });

    int coins = 0;
    // Amounts are not added up, the last hard-currency payout is the one shown; a reward without
    // any shows 0.
    for (const Events::SaleChainEventPayout& payout : reward.Payouts)
        if (payout.Type == PayoutType::HardCurrency) coins = payout.Amount;
    _currencyLabel->SetText(std::to_string(coins));

    // An injected loader wins over the one set in Layouts. Both may be null: the card then still
    // gets its price and coins, but no reward views.
    UI::LayoutLoader* layouts = _layouts ? _layouts.get() : Layouts;
    const auto views =
        MakePayoutRewardViews(layouts, *_boosterRewardView, *_livesRewardView, reward.Payouts, ProductId, "sale-chain");
    RewardViews.insert(RewardViews.end(), views.begin(), views.end());
}

}  // namespace Tidewell::Purchasing
