/*
 * Finds the button on its own node in Awake and turns a press into a SwitchMovePanelSignal with
 * the configured screen; without a signal the press does nothing.
 */
#include "lobby/Screens/SwitchScreenButton.h"

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<SwitchScreenButton> registration;
}  // namespace

void SwitchScreenButton::Awake() {
    _button = GetNode().GetComponent<UI::Button>();
    if (_button != nullptr) _click = _button->OnClick().AddListener([this] { OnClick(); });
}

void SwitchScreenButton::OnClick() {
    if (_switchMovePanelSignal) _switchMovePanelSignal->Fire(_screen, false);
}

}  // namespace Tidewell::Meta
