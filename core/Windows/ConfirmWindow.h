#pragma once
// A question with a submit button and, when the options give its caption, a decline button. Each runs its
// callback, then closes the window; a second press on the closing window runs nothing.
#include "core/Windows/ConfirmWindowOptions.h"
#include "core/Windows/Window.h"
#include "platform/ui/Label.h"

namespace Tidewell {

class ConfirmWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/ConfirmWindow";
    void Initialize(std::shared_ptr<WindowOptions> options) override;

    JSON_FIELDS_DERIVED(Window, _headerLabel, _messageLabel, _submitButton, _submitButtonText, _declineButton,
                        _declineButtonText)

private:
    void OnButtonClick(bool submit);

    UI::LayoutMember<UI::Label> _headerLabel;
    UI::LayoutMember<UI::Label> _messageLabel;
    UI::LayoutMember<UI::Button> _submitButton;
    UI::LayoutMember<UI::Label> _submitButtonText;
    UI::LayoutMember<UI::Button> _declineButton;
    UI::LayoutMember<UI::Label> _declineButtonText;
    Engine::Connection _submitClick;
    Engine::Connection _declineClick;
};

}  // namespace Tidewell
