#include "core/Windows/WindowsManagerViewMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<WindowsManagerViewMediator> registration;
}  // namespace

void WindowsManagerViewMediator::OnRegister() {
    _connections.Add(_pushWindowSignal->Subscribe(this, &WindowsManagerViewMediator::OnWindowPush));
    _connections.Add(_popWindowSignal->Subscribe([view = View](WindowTypeKey type) { view->PopWindow(type); }));
    _connections.Add(View->OnLastWindowPop.Add([this] { OnLastWindowPop(); }));
    View->Initialize([this] { return CheckForAnimations(); });
}

void WindowsManagerViewMediator::OnWindowPush(WindowTypeKey windowType, std::shared_ptr<WindowOptions> options) {
    // Set first: a window that cannot be made leaves the stack empty, which clears it again.
    _viewState->WindowOpened = true;
    View->PushWindow(windowType, std::move(options));
}

void WindowsManagerViewMediator::OnLastWindowPop() { _viewState->WindowOpened = false; }

}  // namespace Tidewell
