#pragma once
// A notice from support with one OK button, which raises OkButtonClicked.
#include <memory>

#include "core/Windows/Window.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"

namespace Tidewell::Meta {

class SupportWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/SupportWindow";
    Engine::Event<> OkButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;

    JSON_FIELDS_DERIVED(Window, _okButton)

private:
    UI::LayoutMember<UI::Button> _okButton;
    Engine::Connection _okClick;
};

}  // namespace Tidewell::Meta
