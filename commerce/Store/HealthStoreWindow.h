#pragma once
// The lives store: one button buys two fifths of the full lives, the other all of them, for hard
// currency. The mediator asks for the purchase and closes the window whatever comes of it.
// Template settings (layout data): those of Window, _buyButton (the small purchase), _buyFullButton, and
// optionally their price labels _buyPriceLabel and _buyFullPriceLabel.
#include <memory>

#include "core/Windows/Window.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Purchasing {

class HealthStoreWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/HealthStoreWindow";
    Engine::Event<> BuyButtonClicked;
    Engine::Event<> LowBuyButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    // The hard-currency prices of the two buttons, where the layout has their labels.
    void SetPrices(int lowPrice, int fullPrice);

    JSON_FIELDS_DERIVED(Window, _buyButton, _buyFullButton, _buyPriceLabel, _buyFullPriceLabel)

private:
    UI::LayoutMember<UI::Button> _buyButton;
    UI::LayoutMember<UI::Button> _buyFullButton;
    UI::ComponentRef<UI::Label> _buyPriceLabel;
    UI::ComponentRef<UI::Label> _buyFullPriceLabel;
    Engine::ConnectionSet _clicks;
};

}  // namespace Tidewell::Purchasing
