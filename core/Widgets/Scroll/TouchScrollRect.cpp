/*
 * Screens the drag callbacks by pointer before passing them to UI::ScrollRect. OnBeginDrag claims
 * the pointer id and OnEndDrag releases it; between the two, OtherPointer holds back the rest.
 */
#include "core/Widgets/Scroll/TouchScrollRect.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<TouchScrollRect> registration;
}  // namespace

void TouchScrollRect::OnInitializePotentialDrag(UI::PointerEventData& eventData) {
    if (OtherPointer(eventData)) return;
    UI::ScrollRect::OnInitializePotentialDrag(eventData);
}

void TouchScrollRect::OnBeginDrag(UI::PointerEventData& eventData) {
    if (OtherPointer(eventData)) return;
    _dragging = true;
    _currentPointerId = eventData.pointerId;
    UI::ScrollRect::OnBeginDrag(eventData);
}

void TouchScrollRect::OnDrag(UI::PointerEventData& eventData) {
    if (OtherPointer(eventData)) return;
    UI::ScrollRect::OnDrag(eventData);
}

void TouchScrollRect::OnEndDrag(UI::PointerEventData& eventData) {
    // Another finger lifting returns here, so the claim stays with the finger that is dragging.
    if (OtherPointer(eventData)) return;
    _dragging = false;
    UI::ScrollRect::OnEndDrag(eventData);
}

}  // namespace Tidewell
