/*
 * Lets the scene switch drive the overlay through signals, without either side knowing the other.
 * The signals arrive by method injection and are stored until OnRegister subscribes to them; after
 * that a show request passes its variant to the view, and a hide request passes nothing.
 */
#pragma once
#include <memory>

#include "core/Scenes/TransitionOverlayView.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"

namespace Tidewell {

class TransitionOverlayViewMediator : public Mediator<TransitionOverlayView, TransitionOverlayViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<TransitionOverlayShowSignal> show,
                  std::shared_ptr<TransitionOverlayHideSignal> hide) {
        _transitionOverlayShowSignal = std::move(show);
        _transitionOverlayHideSignal = std::move(hide);
    }

protected:
    void OnRegister() override;

private:
    void OnShow(int variant) { View->Show(variant); }
    void OnHide() { View->Hide(); }

    std::shared_ptr<TransitionOverlayShowSignal> _transitionOverlayShowSignal;
    std::shared_ptr<TransitionOverlayHideSignal> _transitionOverlayHideSignal;
};

}  // namespace Tidewell
