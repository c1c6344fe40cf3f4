/*
 * Fills a coin-pack card from a product and turns its button click into BuyButtonClicked.
 * InitializeCommon holds the part the kit card reuses, while Initialize adds the marks and the
 * coin amount.
 */
#include "commerce/Store/GameStoreWindowProductItemView.h"

#include <algorithm>
#include <cctype>

#include "commerce/Store/PriceFormattingHelper.h"
#include "core/Purchasing/StoreProductType.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {

const UI::ComponentRegistration<GameStoreWindowProductItemView> registration;

std::string Lower(std::string text) {
    // std::tolower is undefined for most negative values, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

int GameStoreWindowProductItemView::HardCurrencyAmount(const StoreProduct& product) {
    int amount = 0;
    // Amounts are not summed: payouts of 100 and then 250 give 250.
    for (const StoreProductPayout& payout : product.Payouts())
        if (payout.Type == PayoutType::HardCurrency) amount = payout.Amount;
    return amount;
}

void GameStoreWindowProductItemView::InitializeCommon(const StoreProduct& product) {
    ProductId = product.ID();
    _priceLabel->SetText(PriceFormattingHelper::FormatPrice(product.LocalizedPriceString()));
    // Dropping the old listener first keeps a second Initialize from raising the event twice per
    // click.
    _buyClick.Disconnect();
    _buyClick = _buyButton->OnClick().AddListener([this] { BuyButtonClicked.Raise(); });
}

void GameStoreWindowProductItemView::Initialize(const StoreProduct& product) {
    InitializeCommon(product);
    const std::string title = Lower(product.Title());
    // The whole title has to match, in any letter case: "BEST" shows the mark, "Best offer" shows
    // neither.
    if (_bestImage) _bestImage->SetActive(title == "best");
    if (_popularImage) _popularImage->SetActive(title == "popular");
    _currencyLabel->SetText(std::to_string(HardCurrencyAmount(product)));
}

Engine::Vector3 GameStoreWindowProductItemView::GetCurrencyIconPosition() const {
    return _currencyIcon->WorldPosition();
}

}  // namespace Tidewell::Purchasing
