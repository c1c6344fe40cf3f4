#pragma once
// The store window's coin-pack card: the price, the coin amount, a buy button and the "best" or
// "popular" mark that the product's title asks for.
// Settings (layout data): _priceLabel, _currencyLabel, _buyButton, _previewImage, _currencyIcon (where
// the bought coins start), _bestImage, _popularImage (optional marks).
#include <string>

#include "commerce/Store/GameStoreWindowBaseItemView.h"
#include "core/Purchasing/StoreProduct.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Purchasing {

class GameStoreWindowProductItemView : public GameStoreWindowBaseItemView {
public:
    Engine::Event<> BuyButtonClicked;
    std::string ProductId;

    void OnShow() override {}
    virtual void Initialize(const StoreProduct& product);
    Engine::Vector3 GetCurrencyIconPosition() const;

    // The amount of the product's last "HardCurrency" payout, 0 without one.
    static int HardCurrencyAmount(const StoreProduct& product);

    UI::Label& PriceLabel() const { return *_priceLabel; }
    UI::Label& CurrencyLabel() const { return *_currencyLabel; }

    JSON_FIELDS_DERIVED(GameStoreWindowBaseItemView, _priceLabel, _currencyLabel, _buyButton, _previewImage,
                        _currencyIcon, _bestImage, _popularImage)

protected:
    // The price and the buy button, the steps every card shares.
    void InitializeCommon(const StoreProduct& product);

    UI::LayoutMember<UI::Label> _priceLabel;
    UI::LayoutMember<UI::Label> _currencyLabel;
    UI::LayoutMember<UI::Button> _buyButton;
    UI::LayoutMember<UI::Image> _previewImage;
    UI::LayoutMember<Engine::Node> _currencyIcon;
    UI::ComponentRef<Engine::Node> _bestImage;
    UI::ComponentRef<Engine::Node> _popularImage;

private:
    Engine::Connection _buyClick;
};

}  // namespace Tidewell::Purchasing
