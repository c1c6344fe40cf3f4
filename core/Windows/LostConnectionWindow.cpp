/*
 * Wires the continue button to the window's own event once the base class has taken the options
 * and set up the optional close button.
 */
#include "core/Windows/LostConnectionWindow.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<LostConnectionWindow> registration;
}  // namespace

void LostConnectionWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _continueClick = _continueButton->OnClick().AddListener([this] { ContinueButtonClicked.Raise(); });
}

}  // namespace Tidewell
