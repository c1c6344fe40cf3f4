/*
 * Fills one card of the alternative store from a product and its tag, and passes the buy button's
 * click on as BuyButtonClicked. Initialize may run again on the same card, as it replaces the
 * click handler instead of adding one. GetCurrencyIconPosition gives the world position from which
 * the bought coins fly.
 */
#include "commerce/Store/AltGameStoreWindowProductView.h"

#include <algorithm>

#include "commerce/Store/GameStoreWindowProductItemView.h"
#include "commerce/Store/PriceFormattingHelper.h"
#include "core/Localization/T.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<AltGameStoreWindowProductView> registration;
}  // namespace

void AltGameStoreWindowProductView::Initialize(const StoreProduct& product, StoreProductTag tag) {
    _tag = tag;
    _currencyLabel->SetText(std::to_string(GameStoreWindowProductItemView::HardCurrencyAmount(product)));
    const auto& icons = _productIconsAtlas.sprites;
    // An id that the atlas does not list leaves the picture and its size as they were.
    if (std::find(icons.begin(), icons.end(), product.ID()) != icons.end()) {
        _productIcon->SetSprite(product.ID());
        _productIcon->SetNativeSize();
    }
    _priceLabel->SetText(PriceFormattingHelper::FormatPrice(product.LocalizedPriceString()));
    // Without this a second Initialize could leave two handlers, and one press would raise the
    // event twice.
    _buyClick.Disconnect();
    _buyClick = _buyButton->OnClick().AddListener([this] { BuyButtonClicked.Raise(); });

    // An Empty tag hides the ribbon and leaves the plate's sprite untouched, so a plain card keeps
    // the plate it has.
    _tagImage->GetNode().SetActive(tag != StoreProductTag::Empty);
    if (tag == StoreProductTag::Popular) {
        _tagImage->SetSprite(_popularTagSprite.Get());
        _tagLabel->SetText(Localization::T::GetString("Popular!"));
        _plateImage->SetSprite(_popularPlateSprite.Get());
    } else if (tag == StoreProductTag::Best) {
        _tagImage->SetSprite(_bestTagSprite.Get());
        _tagLabel->SetText(Localization::T::GetString("Best!"));
        _plateImage->SetSprite(_bestPlateSprite.Get());
    }
}

Engine::Vector3 AltGameStoreWindowProductView::GetCurrencyIconPosition() const {
    return _currencyIcon->WorldPosition();
}

}  // namespace Tidewell::Purchasing
