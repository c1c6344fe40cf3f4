#pragma once
// A message and one button, opened with AlertWindowOptions. The button runs OnSubmit, then closes the window;
// a second press on the closing window runs nothing.
#include "core/Windows/AlertWindowOptions.h"
#include "core/Windows/Window.h"
#include "platform/ui/Label.h"

namespace Tidewell {

class AlertWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/AlertWindow";
    void Initialize(std::shared_ptr<WindowOptions> options) override;

    JSON_FIELDS_DERIVED(Window, _messageLabel, _submitButton, _submitButtonText)

private:
    void OnSubmitClick();

    UI::LayoutMember<UI::Label> _messageLabel;
    UI::LayoutMember<UI::Button> _submitButton;
    UI::LayoutMember<UI::Label> _submitButtonText;
    Engine::Connection _submitClick;
};

}  // namespace Tidewell
