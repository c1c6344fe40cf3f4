#pragma once
// The lives store's two purchases, in fifths of the full lives through BuyLivesSignal: all five, or two.
// The window closes right after either press. On registering it writes the two prices (the share of
// LivesPrice the command charges) into the window's price labels when the layout has them.
#include <memory>

#include "commerce/Store/HealthStoreWindow.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProfileSignals.h"
#include "core/Views/Mediator.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Purchasing {

class HealthStoreWindowMediator : public Mediator<HealthStoreWindow, HealthStoreWindowMediator> {
public:
    static constexpr int FullFifths = 5;
    static constexpr int LowFifths = 2;

    INJECT_METHOD(std::shared_ptr<BuyLivesSignal> buyLivesSignal, const ApplicationSettings& settings) {
        _buyLivesSignal = std::move(buyLivesSignal);
        _settings = &settings;
    }

    void OnBuyButtonClicked();
    void OnLowBuyButtonClicked();

    // What the lives command charges for a number of fifths, cut to a whole number.
    static int PriceOf(int livesPrice, int fifths);

protected:
    void OnRegister() override;

private:
    std::shared_ptr<BuyLivesSignal> _buyLivesSignal;
    const ApplicationSettings* _settings = nullptr;
};

}  // namespace Tidewell::Purchasing
