#pragma once
// A value 0..1 shown by a handle rect of `size` (0..1 of the bar) inside the bar; dragging the
// handle (or pressing the bar, which jumps the handle there) sets the value. A scroll view keeps
// its bars' values and sizes and follows them.
// Settings (layout data): the selectable's, handleRect (a path), direction, value, size.
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Direction.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace UI {

class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    float Value() const { return _value; }
    // Clamped to 0..1; raises OnValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return _size; }
    void SetSize(float size);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    Listeners<float>& OnValueChanged() { return _onValueChanged; }
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("handleRect", _handleRect);
        v("direction", _direction);
        v("value", _value);
        v("size", _size);
    }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    RectTransform* Container() const;

    ComponentRef<RectTransform> _handleRect;
    Direction _direction = Direction::LeftToRight;
    float _value = 0;
    float _size = 0.2f;
    float _offset = 0;  // where in the handle it was grabbed, along the axis
    Listeners<float> _onValueChanged;
};

}  // namespace UI
