#include "platform/ui/Scrollbar.h"

#include "platform/engine/Node.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace UI {

namespace {

float AxisValue(Render::Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void Scrollbar::Set(float value, bool notify) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == _value) return;
    _value = clamped;
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(_value);
}

void Scrollbar::SetValue(float value) { Set(value, true); }

void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetSize(float size) {
    _size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    _handleRect.Set(rect);
    UpdateVisuals();
}

RectTransform* Scrollbar::Container() const {
    const RectTransform* handle = _handleRect.Get();
    if (handle == nullptr || handle->GetNode().Parent() == nullptr) return nullptr;
    return handle->GetNode().Parent()->GetComponent<RectTransform>();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = _handleRect.Get();
    if (handle == nullptr) return;
    const int axis = AxisOf(_direction);
    const float movement = std::clamp(_value, 0.0f, 1.0f) * (1 - _size);
    float min = movement, max = movement + _size;
    if (IsReversed(_direction)) {
        min = 1 - movement - _size;
        max = 1 - movement;
    }
    Render::Vector2 anchorMin = handle->AnchorMin(), anchorMax = handle->AnchorMax();
    (axis == 0 ? anchorMin.x : anchorMin.y) = min;
    (axis == 0 ? anchorMax.x : anchorMax.y) = max;
    if (!(anchorMin == handle->AnchorMin()) || !(anchorMax == handle->AnchorMax()))
        handle->SetAnchors(anchorMin, anchorMax);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* container = Container();
    if (container == nullptr) return;
    const auto local = container->ScreenToLocal(eventData.position);
    if (!local) return;
    const int axis = AxisOf(_direction);
    const LocalRect rect = container->Rect();
    const float length = AxisValue(rect.Size(), axis);
    const float handleLength = length * _size;
    const float travel = length - handleLength;
    if (!(travel > 0)) return;
    const float handleStart = AxisValue(*local, axis) - _offset - handleLength / 2 - AxisValue(rect.Min(), axis);
    const float value = std::clamp(handleStart / travel, 0.0f, 1.0f);
    SetValue(IsReversed(_direction) ? 1 - value : value);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != Render::PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    _offset = 0;
    RectTransform* handle = _handleRect.Get();
    RectTransform* container = Container();
    if (handle != nullptr && container != nullptr && handle->ContainsScreenPoint(eventData.position)) {
        const auto local = container->ScreenToLocal(eventData.position);
        const Render::Vector2 center = container->FromLocalOf(*handle, handle->Rect().Center());
        if (local) _offset = AxisValue(*local - center, AxisOf(_direction));
        return;
    }
    UpdateDrag(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button != Render::PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

}  // namespace UI
