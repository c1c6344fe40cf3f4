/*
 * Forwards a click on the window's button as AgainButtonClicked, once the base Window is
 * initialized; what follows is left to the listener.
 */
#include "lobby/Windows/FacebookFailWindow.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<FacebookFailWindow> registration;
}  // namespace

void FacebookFailWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _againClick = _againButton->OnClick().AddListener([this] { AgainButtonClicked.Raise(); });
}

}  // namespace Tidewell::Meta
