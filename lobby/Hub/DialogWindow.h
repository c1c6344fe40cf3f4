#pragma once
// One line of speech, as the hub's trainers open it. Its options must be DialogWindowOptions: other
// options are a programming error.
#include <memory>

#include "core/Windows/Window.h"
#include "lobby/Hub/DialogWindowOptions.h"
#include "platform/ui/Label.h"

namespace Tidewell::Meta {

class DialogWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/DialogWindow";
    void Initialize(std::shared_ptr<WindowOptions> options) override;

    JSON_FIELDS_DERIVED(Window, _label)

private:
    UI::LayoutMember<UI::Label> _label;
};

}  // namespace Tidewell::Meta
