/*
 * Passes the clicks of the two buttons on as the window's events and writes prices into whichever
 * labels the layout has.
 */
#include "commerce/Store/HealthStoreWindow.h"

#include <string>

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<HealthStoreWindow> registration;
}  // namespace

void HealthStoreWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    // Emptying the set first keeps a second Initialize from leaving two listeners on a button,
    // which would raise its event twice per click.
    _clicks.Clear();
    _clicks.Add(_buyButton->OnClick().AddListener([this] { LowBuyButtonClicked.Raise(); }));
    _clicks.Add(_buyFullButton->OnClick().AddListener([this] { BuyButtonClicked.Raise(); }));
}

void HealthStoreWindow::SetPrices(int lowPrice, int fullPrice) {
    if (_buyPriceLabel) _buyPriceLabel->SetText(std::to_string(lowPrice));
    if (_buyFullPriceLabel) _buyFullPriceLabel->SetText(std::to_string(fullPrice));
}

}  // namespace Tidewell::Purchasing
