#pragma once
// Shows the description of a battle stat or spell. The close button and the backdrop close it; it has no
// mediator of its own.
#include <memory>

#include "core/Windows/Window.h"
#include "game_ui/SpellInfoWindowOptions.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class SpellInfoWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/SpellInfoWindow";
    void Initialize(std::shared_ptr<WindowOptions> options) override;

    JSON_FIELDS_DERIVED(Window, _label)

private:
    UI::LayoutMember<UI::Label> _label;
};

}  // namespace Tidewell::Game
