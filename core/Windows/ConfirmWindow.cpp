/*
 * Fills a question window from its options and sends both buttons to one handler, which runs the
 * matching callback and then closes the window.
 */
#include "core/Windows/ConfirmWindow.h"

#include "core/Localization/T.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<ConfirmWindow> registration;
}  // namespace

void ConfirmWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    auto confirm = OptionsAs<ConfirmWindowOptions>();
    // Options of another kind are replaced by blank ones for display, which give the default
    // captions and no decline button. They are not stored, so OnButtonClick finds no callback and
    // just closes.
    if (!confirm) confirm = std::make_shared<ConfirmWindowOptions>();
    _messageLabel->SetText(confirm->Message);
    _headerLabel->SetText(confirm->HeaderText.empty() ? Localization::T::GetString("Attention!") : confirm->HeaderText);
    _submitButtonText->SetText(confirm->SubmitButtonMessage.empty() ? Localization::T::GetString("Ok")
                                                                    : confirm->SubmitButtonMessage);
    _declineButtonText->SetText(confirm->DeclineButtonMessage);
    _declineButton->GetNode().SetActive(!confirm->DeclineButtonMessage.empty());
    _submitClick = _submitButton->OnClick().AddListener([this] { OnButtonClick(true); });
    _declineClick = _declineButton->OnClick().AddListener([this] { OnButtonClick(false); });
}

void ConfirmWindow::OnButtonClick(bool submit) {
    if (Closed) return;
    if (auto confirm = OptionsAs<ConfirmWindowOptions>()) {
        // The reference stays valid during the call because `confirm` shares ownership of the
        // options, even if the callback makes the window drop them.
        auto& callback = submit ? confirm->OnSubmit : confirm->OnDecline;
        if (callback) callback();
    }
    Close();
}

}  // namespace Tidewell
