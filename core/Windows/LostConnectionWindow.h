#pragma once
// The network failure notice, opened with plain options wherever a backend or store request fails. Its
// continue button only raises ContinueButtonClicked; its mediator decides to close it. A click on the
// backdrop closes it too.
#include "core/Windows/Window.h"
#include "platform/engine/Event.h"

namespace Tidewell {

class LostConnectionWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/LostConnectionWindow";
    Engine::Event<> ContinueButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;

    JSON_FIELDS_DERIVED(Window, _continueButton)

private:
    UI::LayoutMember<UI::Button> _continueButton;
    Engine::Connection _continueClick;
};

}  // namespace Tidewell
