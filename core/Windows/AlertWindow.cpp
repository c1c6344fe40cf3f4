/*
 * Fills the alert's labels from its options and connects its button to the submit callback.
 * Options of another kind give an empty message and the default caption.
 */
#include "core/Windows/AlertWindow.h"

#include "core/Localization/T.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<AlertWindow> registration;
}  // namespace

void AlertWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    auto alert = OptionsAs<AlertWindowOptions>();
    const std::string message = alert ? alert->Message : std::string();
    const std::string caption = alert ? alert->SubmitButtonMessage : std::string();
    _messageLabel->SetText(message);
    _submitButtonText->SetText(caption.empty() ? Localization::T::GetString("Ok") : caption);
    _submitClick = _submitButton->OnClick().AddListener([this] { OnSubmitClick(); });
}

void AlertWindow::OnSubmitClick() {
    if (Closed) return;
    // The callback runs while the window is still open; if it closes the window itself, the Close
    // below does nothing.
    if (auto alert = OptionsAs<AlertWindowOptions>(); alert && alert->OnSubmit) alert->OnSubmit();
    Close();
}

}  // namespace Tidewell
