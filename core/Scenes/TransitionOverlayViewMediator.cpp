/*
 * Connects the two overlay signals to the handlers that forward to the view. Both signal pointers
 * are dereferenced in OnRegister, so injection has to come first.
 */
#include "core/Scenes/TransitionOverlayViewMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<TransitionOverlayViewMediator> registration;
}  // namespace

void TransitionOverlayViewMediator::OnRegister() {
    _connections.Add(_transitionOverlayShowSignal->Subscribe(this, &TransitionOverlayViewMediator::OnShow));
    _connections.Add(_transitionOverlayHideSignal->Subscribe(this, &TransitionOverlayViewMediator::OnHide));
}

}  // namespace Tidewell
