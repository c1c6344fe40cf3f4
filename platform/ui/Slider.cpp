#include "platform/ui/Slider.h"

#include "platform/engine/Node.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace UI {

namespace {

float AxisValue(Render::Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

void SetComponent(Render::Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Sets the anchors along one axis, leaving the rect untouched when they already stand.
void SetAnchorsAlong(RectTransform& rect, int axis, float min, float max) {
    Render::Vector2 anchorMin = rect.AnchorMin(), anchorMax = rect.AnchorMax();
    if (AxisValue(anchorMin, axis) == min && AxisValue(anchorMax, axis) == max) return;
    SetComponent(anchorMin, axis, min);
    SetComponent(anchorMax, axis, max);
    rect.SetAnchors(anchorMin, anchorMax);
}

RectTransform* ParentRectOf(const RectTransform* rect) {
    if (rect == nullptr || rect->GetNode().Parent() == nullptr) return nullptr;
    return rect->GetNode().Parent()->GetComponent<RectTransform>();
}

}  // namespace

float Slider::Clamp(float value) const {
    const float low = std::min(_minValue, _maxValue), high = std::max(_minValue, _maxValue);
    float clamped = std::clamp(value, low, high);
    if (_wholeNumbers) clamped = std::round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    if (clamped == _value) return;
    _value = clamped;
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(_value);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    if (_maxValue == _minValue) return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect.Set(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect.Set(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(_direction);
    const float value = NormalizedValue();
    const bool reversed = IsReversed(_direction);
    if (RectTransform* fill = _fillRect.Get()) {
        if (reversed) {
            SetAnchorsAlong(*fill, axis, 1 - value, 1);
        } else {
            SetAnchorsAlong(*fill, axis, 0, value);
        }
    }
    if (RectTransform* handle = _handleRect.Get()) {
        const float at = reversed ? 1 - value : value;
        SetAnchorsAlong(*handle, axis, at, at);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = ParentRectOf(_handleRect.Get());
    if (area == nullptr) area = ParentRectOf(_fillRect.Get());
    if (area == nullptr) return;
    const auto local = area->ScreenToLocal(eventData.position);
    if (!local) return;
    const int axis = AxisOf(_direction);
    const LocalRect rect = area->Rect();
    const float size = AxisValue(rect.Size(), axis);
    if (!(size > 0)) return;
    const float along = AxisValue(*local - _offset, axis) - AxisValue(rect.Min(), axis);
    const float value = std::clamp(along / size, 0.0f, 1.0f);
    SetNormalizedValue(IsReversed(_direction) ? 1 - value : value);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != Render::PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    _offset = {};
    RectTransform* handle = _handleRect.Get();
    if (handle != nullptr && handle->ContainsScreenPoint(eventData.position)) {
        // Grabbed off the handle's centre: keep that offset while dragging.
        if (const auto local = handle->ScreenToLocal(eventData.position)) _offset = *local - handle->Rect().Center();
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != Render::PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    _value = Clamp(_value);
    UpdateVisuals();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

}  // namespace UI
