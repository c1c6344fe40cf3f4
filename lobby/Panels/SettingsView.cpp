/*
 * Finds the button on its own node in Awake; Initialize then turns presses into MenuButtonClicked.
 */
#include "lobby/Panels/SettingsView.h"

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<SettingsView> registration;
}  // namespace

void SettingsView::Awake() { _button = GetNode().GetComponent<UI::Button>(); }

void SettingsView::Initialize() {
    // Also returns here if Awake has not run yet, leaving nothing connected.
    if (_button == nullptr) return;
    _click = _button->OnClick().AddListener([this] { MenuButtonClicked.Raise(); });
}

}  // namespace Tidewell::Meta
