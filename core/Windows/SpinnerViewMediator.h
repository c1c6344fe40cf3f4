/*
 * Collects the eight signals that drive the spinner and holds them for the subscriptions.
 * Injection has to fill the members before OnRegister runs, because that subscribes through them.
 * Three signals show the view and five hide it, since a purchase and a login can each end in
 * success or failure.
 */
#pragma once
// Shows the spinner when a purchase, a Facebook login or any other wait starts, and hides it when one ends.
#include <memory>

#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Windows/SpinnerView.h"
#include "platform/inject/Signal.h"

namespace Tidewell {

// The second template argument is the class itself, which gives the base its concrete mediator
// type.
class SpinnerViewMediator : public Mediator<SpinnerView, SpinnerViewMediator> {
public:
    // OnRegister uses each pointer without a null check, so all eight signals have to be bound
    // wherever this mediator is used; Window, by contrast, takes its pause signal as optional and
    // tests it.
    INJECT_METHOD(std::shared_ptr<StoreProductBoughtStartSignal> storeProductBoughtStartSignal,
                  std::shared_ptr<StoreProductBoughtSuccessSignal> storeProductBoughtSuccessSignal,
                  std::shared_ptr<StoreProductBoughtFailureSignal> storeProductBoughtFailureSignal,
                  std::shared_ptr<FacebookLogingStartedSignal> facebookLogingStartedSignal,
                  std::shared_ptr<FacebookLoggedInSignal> facebookLoggedInSignal,
                  std::shared_ptr<FacebookLogingFailedSignal> facebookLogingFailedSignal,
                  std::shared_ptr<ShowSpinnerSignal> showSpinnerSignal,
                  std::shared_ptr<HideSpinnerSignal> hideSpinnerSignal) {
        _storeProductBoughtStartSignal = std::move(storeProductBoughtStartSignal);
        _storeProductBoughtSuccessSignal = std::move(storeProductBoughtSuccessSignal);
        _storeProductBoughtFailureSignal = std::move(storeProductBoughtFailureSignal);
        _facebookLogingStartedSignal = std::move(facebookLogingStartedSignal);
        _facebookLoggedInSignal = std::move(facebookLoggedInSignal);
        _facebookLogingFailedSignal = std::move(facebookLogingFailedSignal);
        _showSpinnerSignal = std::move(showSpinnerSignal);
        _hideSpinnerSignal = std::move(hideSpinnerSignal);
    }

protected:
    void OnRegister() override;

private:
    std::shared_ptr<StoreProductBoughtStartSignal> _storeProductBoughtStartSignal;
    std::shared_ptr<StoreProductBoughtSuccessSignal> _storeProductBoughtSuccessSignal;
    std::shared_ptr<StoreProductBoughtFailureSignal> _storeProductBoughtFailureSignal;
    std::shared_ptr<FacebookLogingStartedSignal> _facebookLogingStartedSignal;
    std::shared_ptr<FacebookLoggedInSignal> _facebookLoggedInSignal;
    std::shared_ptr<FacebookLogingFailedSignal> _facebookLogingFailedSignal;
    std::shared_ptr<ShowSpinnerSignal> _showSpinnerSignal;
    std::shared_ptr<HideSpinnerSignal> _hideSpinnerSignal;
};

}  // namespace Tidewell
