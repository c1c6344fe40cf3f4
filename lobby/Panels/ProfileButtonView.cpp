/*
 * Finds its button in Awake and connects it in Initialize, which therefore has to run after Awake.
 */
#include "lobby/Panels/ProfileButtonView.h"

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<ProfileButtonView> registration;
}  // namespace

void ProfileButtonView::Awake() { _button = GetNode().GetComponent<UI::Button>(); }

void ProfileButtonView::Initialize() {
    // A node without a button leaves the view silent.
    if (_button == nullptr) return;
    _click = _button->OnClick().AddListener([this] { ProfileButtonClicked.Raise(); });
}

}  // namespace Tidewell::Meta
