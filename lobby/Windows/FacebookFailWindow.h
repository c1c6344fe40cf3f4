#pragma once
// Tells the player that the Facebook login failed. Its one button raises AgainButtonClicked.
#include <memory>

#include "core/Windows/Window.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"

namespace Tidewell::Meta {

class FacebookFailWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/FacebookFailWindow";
    Engine::Event<> AgainButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;

    JSON_FIELDS_DERIVED(Window, _againButton)

private:
    UI::LayoutMember<UI::Button> _againButton;
    Engine::Connection _againClick;
};

}  // namespace Tidewell::Meta
