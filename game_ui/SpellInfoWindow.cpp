/*
 * Fills the label from the window's options after the base class has taken them; options of
 * another type give an empty text.
 */
#include "game_ui/SpellInfoWindow.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<SpellInfoWindow> registration;
}  // namespace

void SpellInfoWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    auto info = OptionsAs<SpellInfoWindowOptions>();
    _label->SetText(info ? info->Description : std::string());
}

}  // namespace Tidewell::Game
