#pragma once
// One pointer's state as the event system routes it: where it is, where it was pressed, what it
// pressed and drags, and whether a release still counts as a click. Handlers receive it and may
// change `useDragThreshold` (in OnInitializePotentialDrag) or mark it used.
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/render/Input.h"
#include "platform/render/Vector2.h"
#include "platform/ui/RaycastResult.h"

namespace UI {

struct PointerEventData {
    // 0 for the finger (the mouse's left button); tests may route others.
    int pointerId = 0;
    Render::PointerButton button = Render::PointerButton::Left;
    Render::Vector2 position;       // target pixels
    Render::Vector2 delta;          // since the last event of this pointer
    Render::Vector2 pressPosition;  // where it went down
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The node that took the press (a down handler, else a click handler), the node first hit,
    // and the node that takes the drag.
    Engine::Ref<Engine::Node> pointerPress;
    Engine::Ref<Engine::Node> rawPointerPress;
    Engine::Ref<Engine::Node> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace UI
