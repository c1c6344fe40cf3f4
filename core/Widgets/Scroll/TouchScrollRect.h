#pragma once
// A scroll view that follows one finger: while a drag is in progress, the drag events of any other pointer
// are ignored, so a second finger neither moves nor stops the list.
// Settings (layout data): those of UI::ScrollRect.
#include "platform/ui/ScrollRect.h"

namespace Tidewell {

class TouchScrollRect : public UI::ScrollRect {
public:
    bool Dragging() const { return _dragging; }
    int CurrentPointerId() const { return _currentPointerId; }

    void OnInitializePotentialDrag(UI::PointerEventData& eventData) override;
    void OnBeginDrag(UI::PointerEventData& eventData) override;
    void OnDrag(UI::PointerEventData& eventData) override;
    void OnEndDrag(UI::PointerEventData& eventData) override;

private:
    bool OtherPointer(const UI::PointerEventData& eventData) const {
        return _dragging && eventData.pointerId != _currentPointerId;
    }

    bool _dragging = false;
    int _currentPointerId = 0;
};

}  // namespace Tidewell
