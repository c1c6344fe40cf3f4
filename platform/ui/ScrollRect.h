#pragma once
// A scroll view: dragging moves its content rect inside its viewport rect (its own rect unless
// set), horizontally and/or vertically; released, the content glides on (inertia: its velocity
// decays by decelerationRate per second) and, past an edge, springs back (Elastic, taking about
// `elasticity` seconds) or stops at it (Clamped); Unrestricted lets it go anywhere. Movement runs
// in the late update on the unscaled clock, and each change raises OnValueChanged with the
// normalised position (0..1 per axis: 0 the left or bottom end, 1 the right or top end). Scroll
// bars, when set, show the position and the visible share and move the content when dragged.
// Subclasses may override the drag handlers (calling these) to filter pointers.
// Settings (layout data): content, viewport, horizontalScrollbar, verticalScrollbar (paths),
// horizontal, vertical, movementType, elasticity, inertia, decelerationRate.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/json/Enum.h"
#include "platform/render/Vector2.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace UI {

enum class MovementType { Unrestricted, Elastic, Clamped };
JSON_ENUM_NAMES(MovementType, Unrestricted, Elastic, Clamped)

class ScrollRect : public Engine::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content.Set(content); }
    // The viewport, or the scroll view's own rect.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport.Set(viewport); }
    Scrollbar* HorizontalScrollbar() const { return _horizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* VerticalScrollbar() const { return _verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    // Canvas units per second of the content.
    Render::Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Render::Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    Render::Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Render::Vector2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    Listeners<Render::Vector2>& OnValueChanged() { return _onValueChanged; }
    // Raised by the drag handlers of this class, with the pointer's data.
    Engine::Event<const PointerEventData&>& DragBegan() { return _dragBegan; }
    Engine::Event<const PointerEventData&>& DragEnded() { return _dragEnded; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        v("content", _content);
        v("viewport", _viewport);
        v("horizontalScrollbar", _horizontalScrollbar);
        v("verticalScrollbar", _verticalScrollbar);
        v("horizontal", _horizontal);
        v("vertical", _vertical);
        v("movementType", _movementType);
        v("elasticity", _elasticity);
        v("inertia", _inertia);
        v("decelerationRate", _decelerationRate);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Render::Vector2 min;
        Render::Vector2 max;
        Render::Vector2 Size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    void UpdateBounds() const;
    Render::Vector2 CalculateOffset(Render::Vector2 delta) const;
    void SetContentAnchoredPosition(Render::Vector2 position);
    void SetNormalized(float value, int axis);
    float Normalized(int axis) const;
    void UpdateScrollbars(Render::Vector2 offset);
    void ListenToScrollbars();
    bool Usable() const;

    ComponentRef<RectTransform> _content;
    ComponentRef<RectTransform> _viewport;
    ComponentRef<Scrollbar> _horizontalScrollbar;
    ComponentRef<Scrollbar> _verticalScrollbar;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    Render::Vector2 _velocity;
    bool _dragging = false;
    Render::Vector2 _pointerStartLocal;
    Render::Vector2 _contentStartPosition;
    mutable Bounds _viewBounds;
    mutable Bounds _contentBounds;
    Bounds _previousViewBounds;
    Bounds _previousContentBounds;
    Render::Vector2 _previousPosition;
    bool _havePrevious = false;
    Listeners<Render::Vector2> _onValueChanged;
    Engine::Event<const PointerEventData&> _dragBegan;
    Engine::Event<const PointerEventData&> _dragEnded;
    Engine::Connection _horizontalBarListener;
    Engine::Connection _verticalBarListener;
    Engine::Ref<Scrollbar> _listenedHorizontal;
    Engine::Ref<Scrollbar> _listenedVertical;
};

}  // namespace UI
