#pragma once
// Offers one booster's pack for hard currency, opened when the player tries to arm a booster they have none
// of. The buy button raises BuyButtonClicked; the mediator fills the offer.
#include <memory>

#include "core/Settings/BoostShopItem.h"
#include "core/Windows/Window.h"
#include "game_ui/Boosters/BuyBoosterWindowOptions.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class BuyBoosterWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/BuyBoosterWindow";
    Engine::Event<> BuyButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(const BoostShopItem& shopItem);

    JSON_FIELDS_DERIVED(Window, _boosterHeader, _boosterAmountLabel, _boosterPriceLabel, _boosterSloganLabel,
                        _boosterIconImage, _buyButton)

private:
    UI::LayoutMember<UI::Label> _boosterHeader;
    UI::LayoutMember<UI::Label> _boosterAmountLabel;
    UI::LayoutMember<UI::Label> _boosterPriceLabel;
    UI::LayoutMember<UI::Label> _boosterSloganLabel;
    // Its sprite is the booster's icon by name.
    UI::LayoutMember<UI::Image> _boosterIconImage;
    UI::LayoutMember<UI::Button> _buyButton;
    Engine::Connection _buyClick;
};

}  // namespace Tidewell::Game
