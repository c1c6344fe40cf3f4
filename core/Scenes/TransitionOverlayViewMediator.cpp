#include "core/Scenes/TransitionOverlayViewMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<TransitionOverlayViewMediator> registration;
}  // namespace

void TransitionOverlayViewMediator::OnRegister() {
    _onShow = _transitionOverlayShowSignal->Subscribe(this, &TransitionOverlayViewMediator::OnShow);
    _onHide = _transitionOverlayHideSignal->Subscribe(this, &TransitionOverlayViewMediator::OnHide);
}

void TransitionOverlayViewMediator::OnRemove() {
    _transitionOverlayShowSignal->Unsubscribe(this, &TransitionOverlayViewMediator::OnShow);
    _transitionOverlayHideSignal->Unsubscribe(this, &TransitionOverlayViewMediator::OnHide);
}

}  // namespace Tidewell
