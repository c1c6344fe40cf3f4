#include "core/Windows/LostConnectionWindow.h"

namespace Tidewell {

void LostConnectionWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _continueClick = _continueButton->OnClick().AddListener([this] { ContinueButtonClicked.Raise(); });
}

}  // namespace Tidewell
