/*
 * A pointer click must be a left one, then goes through Press and its checks like any direct call.
 */
#include "platform/ui/Button.h"

namespace UI {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != Render::PointerButton::Left) return;
    Press();
}

}  // namespace UI
