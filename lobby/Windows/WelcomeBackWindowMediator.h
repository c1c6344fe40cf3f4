/*
 * Joins one window to the lives bonus: OnRegister routes ClaimButtonClicked to
 * OnClaimButtonClicked, which marks the claim, closes the view, fires the grant and then calls
 * CollectedBonus.
 */
#pragma once
// Taking the welcome-back bonus: the window closes, TakeWelcomeBonusSignal grants it, and the window's heart
// flies to the lives panel (HealthBonusCollectSignal). Once per window.
#include <memory>

#include "commerce/Fly/FlyObjectView.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "lobby/LobbySignals.h"
#include "lobby/Windows/WelcomeBackWindow.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class WelcomeBackWindowMediator : public Mediator<WelcomeBackWindow, WelcomeBackWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Purchasing::FlyObjectView::Factory> flyObjectViewFactory,
                  std::shared_ptr<HealthBonusCollectSignal> healthBonusCollectSignal,
                  std::shared_ptr<TakeWelcomeBonusSignal> takeWelcomeBonusSignal) {
        _flyObjectViewFactory = std::move(flyObjectViewFactory);
        _healthBonusCollectSignal = std::move(healthBonusCollectSignal);
        _takeWelcomeBonusSignal = std::move(takeWelcomeBonusSignal);
    }

    void OnClaimButtonClicked();

protected:
    void OnRegister() override;

private:
    // Starts a flight at the window's heart and passes its address to HealthBonusCollectSignal. It
    // reads View after Close was called, so the view must still exist at that point.
    void CollectedBonus();

    std::shared_ptr<Purchasing::FlyObjectView::Factory> _flyObjectViewFactory;
    std::shared_ptr<HealthBonusCollectSignal> _healthBonusCollectSignal;
    std::shared_ptr<TakeWelcomeBonusSignal> _takeWelcomeBonusSignal;
    // Set before the close and the signals and not reset afterwards, so a second press returns
    // early.
    bool _claimed = false;
};

}  // namespace Tidewell::Meta
