/*
 * Raises OkButtonClicked when the OK button is pressed, after the base window has set itself up;
 * closing is the listener's job.
 */
#include "lobby/Windows/SupportWindow.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<SupportWindow> registration;
}  // namespace

void SupportWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _okClick = _okButton->OnClick().AddListener([this] { OkButtonClicked.Raise(); });
}

}  // namespace Tidewell::Meta
