/*
 * Drives one tooltip from two inputs: a click on this node toggles it, and a check each frame
 * closes it when a press lands outside the node's rect.
 */
#include "core/Widgets/Tooltips/TooltipInvoker.h"

#include "core/Widgets/WidgetInput.h"
#include "platform/render/Input.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<TooltipInvoker> registration;
}  // namespace

void TooltipInvoker::Awake() { _rectTransform = &UI::RectTransform::Ensure(GetNode()); }

void TooltipInvoker::OnPointerClick(UI::PointerEventData& eventData) {
    (void)eventData;
    if (BaseTooltip* tooltip = _tooltip.Get()) tooltip->ToggleState(_autoClosingTime);
}

void TooltipInvoker::Update() {
    BaseTooltip* tooltip = _tooltip.Get();
    if (tooltip == nullptr || !tooltip->Opened()) return;
    const Render::Input* input = CurrentPointerInput();
    if (input == nullptr || !input->GetPointerDown()) return;
    // The tooltip is open here, so the toggle closes it. A press inside the rect is left to
    // OnPointerClick: closing here as well would make that click open the tooltip again.
    if (!_rectTransform->ContainsScreenPoint(input->PointerPosition())) tooltip->ToggleState(_autoClosingTime);
}

}  // namespace Tidewell
