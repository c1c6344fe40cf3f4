#pragma once
// A value between minValue and maxValue (0 and 1 by default) shown by a fill rect (its anchors span
// from the start to the value) and a handle rect (its anchors at the value). Pressing or dragging
// in the handle's parent rect (else the fill's) sets the value from the pointer; the drag needs no
// threshold.
// Settings (layout data): the selectable's, fillRect, handleRect (paths), direction, minValue,
// maxValue, wholeNumbers, value.
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Direction.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace UI {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    float Value() const { return _value; }
    // Clamped (and rounded with whole numbers); raises OnValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    Listeners<float>& OnValueChanged() { return _onValueChanged; }

    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("fillRect", _fillRect);
        v("handleRect", _handleRect);
        v("direction", _direction);
        v("minValue", _minValue);
        v("maxValue", _maxValue);
        v("wholeNumbers", _wholeNumbers);
        v("value", _value);
    }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    ComponentRef<RectTransform> _fillRect;
    ComponentRef<RectTransform> _handleRect;
    Direction _direction = Direction::LeftToRight;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    Render::Vector2 _offset;
    Listeners<float> _onValueChanged;
};

}  // namespace UI
