#pragma once
// What components implement to hear the pointer. The event system calls the first enabled component
// implementing the interface on the hit node or its nearest ancestor that has one (every such
// component on that node).
// - Down and up go to the node that took the press; a click follows the up when the pointer is
//   released over the same click handler and no drag took the press away.
// - InitializePotentialDrag comes with the down, to the node that will take a drag (it may turn the
//   threshold off); BeginDrag once the pointer has moved the event system's drag threshold from the
//   press; Drag on each move after; EndDrag on release. When the dragged node is not the pressed one,
//   the pressed node gets its up as the drag begins and no click.
// - Drop goes to the node under the pointer at a release that ends a drag, before EndDrag.
// - Select/Deselect follow the selected node (the selectable pressed last).
// IRaycastFilter on a graphic's node or above can refuse hits at a screen point.
#include "platform/ui/PointerEventData.h"

namespace Render {
class Camera;
}

namespace UI {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    // `camera` is the canvas's camera, null for an overlay.
    virtual bool IsRaycastLocationValid(Render::Vector2 screenPoint, const Render::Camera* camera) const = 0;
};

}  // namespace UI
