#include "core/Windows/WindowsManagerViewMediator.h"

namespace Tidewell {

void WindowsManagerViewMediator::OnRegister() {
    _push = _pushWindowSignal->Subscribe(this, &WindowsManagerViewMediator::OnWindowPush);
    _pop = _popWindowSignal->Subscribe([view = View](WindowTypeKey type) { view->PopWindow(type); });
    _lastWindowPop = View->OnLastWindowPop.Add([this] { OnLastWindowPop(); });
    View->Initialize([this] { return CheckForAnimations(); });
}

void WindowsManagerViewMediator::OnRemove() {
    _push.Disconnect();
    _pop.Disconnect();
    _lastWindowPop.Disconnect();
}

void WindowsManagerViewMediator::OnWindowPush(WindowTypeKey windowType, std::shared_ptr<WindowOptions> options) {
    View->PushWindow(windowType, std::move(options));
    _viewState->WindowOpened = true;
}

void WindowsManagerViewMediator::OnLastWindowPop() { _viewState->WindowOpened = false; }

}  // namespace Tidewell
