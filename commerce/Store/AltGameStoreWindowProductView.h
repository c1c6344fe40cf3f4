#pragma once
// One card of the alternative store: the product's picture from the atlas (by product id, at its native
// size), the coin amount, the price and, for the two products the window names, a "Best!" or "Popular!"
// ribbon with its plate.
// Settings (layout data): _currencyLabel, _productIcon, _tagImage, _tagLabel, _buyButton, _priceLabel,
// _plateImage, _currencyIcon (where bought coins start), the sprites _popularPlateSprite, _bestPlateSprite,
// _popularTagSprite, _bestTagSprite, and _productIconsAtlas (a SpriteAtlas).
#include "commerce/Store/StoreProductTag.h"
#include "core/Purchasing/StoreProduct.h"
#include "core/Views/View.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector3.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Purchasing {

class AltGameStoreWindowProductView : public View {
public:
    Engine::Event<> BuyButtonClicked;

    void Initialize(const StoreProduct& product, StoreProductTag tag);
    Engine::Vector3 GetCurrencyIconPosition() const;

    StoreProductTag Tag() const { return _tag; }

    JSON_FIELDS(_currencyLabel, _productIcon, _tagImage, _tagLabel, _buyButton, _priceLabel, _plateImage, _currencyIcon,
                _popularPlateSprite, _bestPlateSprite, _popularTagSprite, _bestTagSprite, _productIconsAtlas)

private:
    UI::LayoutMember<UI::Label> _currencyLabel;
    UI::LayoutMember<UI::Image> _productIcon;
    UI::LayoutMember<UI::Image> _tagImage;
    UI::LayoutMember<UI::Label> _tagLabel;
    UI::LayoutMember<UI::Button> _buyButton;
    UI::LayoutMember<UI::Label> _priceLabel;
    UI::LayoutMember<UI::Image> _plateImage;
    UI::LayoutMember<Engine::Node> _currencyIcon;
    UI::SpriteRef _popularPlateSprite;
    UI::SpriteRef _bestPlateSprite;
    UI::SpriteRef _popularTagSprite;
    UI::SpriteRef _bestTagSprite;
    SpriteAtlas _productIconsAtlas;

    Engine::Connection _buyClick;
    StoreProductTag _tag = StoreProductTag::Empty;
};

}  // namespace Tidewell::Purchasing
