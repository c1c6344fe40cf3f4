/*
 * Shows the message carried by its options. The base class takes the options first, since
 * OptionsAs reads them back; a wrong type throws before the label changes.
 */
#include "lobby/Hub/DialogWindow.h"

#include <stdexcept>

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<DialogWindow> registration;
}  // namespace

void DialogWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    auto dialog = OptionsAs<DialogWindowOptions>();
    if (!dialog) throw std::logic_error("DialogWindow needs DialogWindowOptions");
    _label->SetText(dialog->Message);
}

}  // namespace Tidewell::Meta
