/*
 * Ties the window's two events to BuyLivesSignal, which carries the number of fifths, and prices
 * both buttons through PriceOf with the same constants, so a label and its request stand for the
 * same share.
 */
#include "commerce/Store/HealthStoreWindowMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<HealthStoreWindowMediator> registration;
}  // namespace

// The division is done in float and the final cast drops the fraction: a livesPrice of 99 gives
// 19.8 a fifth, so two fifths cost 39, not 40.
int HealthStoreWindowMediator::PriceOf(int livesPrice, int fifths) {
    // The lives command's own arithmetic, so the label shows what is charged.
    return static_cast<int>(static_cast<float>(livesPrice) / 5.0f * static_cast<float>(fifths));
}

void HealthStoreWindowMediator::OnRegister() {
    _connections.Add(View->BuyButtonClicked.Add([this] { OnBuyButtonClicked(); }));
    _connections.Add(View->LowBuyButtonClicked.Add([this] { OnLowBuyButtonClicked(); }));
    View->SetPrices(PriceOf(_settings->LivesPrice, LowFifths), PriceOf(_settings->LivesPrice, FullFifths));
}

void HealthStoreWindowMediator::OnBuyButtonClicked() {
    _buyLivesSignal->Fire(FullFifths);
    View->Close();
}

void HealthStoreWindowMediator::OnLowBuyButtonClicked() {
    _buyLivesSignal->Fire(LowFifths);
    View->Close();
}

}  // namespace Tidewell::Purchasing
