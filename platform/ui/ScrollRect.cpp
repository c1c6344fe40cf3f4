/*
 * Scrolls a content element inside a viewport by dragging, inertia, an elastic pull back to the
 * edges, and scrollbars. Drag handlers place the content directly from the pointer; LateUpdate
 * then settles it, estimates the velocity used after release, updates the bars and reports
 * changes. The calculations share the view and content bounds, both in the viewport's local space,
 * so UpdateBounds has to run after any move and before CalculateOffset. Bars and content drive
 * each other, and silent bar updates keep that from looping.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UI {

namespace {

float& At(Render::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Render::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged `overStretching` past an edge shows: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // Also turns away a NaN size, and keeps the division below from meeting zero.
    if (!(viewSize > 0)) return 0;
    // The result keeps the sign and approaches the view size without reaching it: 100 past the
    // edge of a 200 view gives (1 - 1 / 1.275) × 200, about 43.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward `target` (the usual game-engine smoothing).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of exp(-x), which keeps the spring stable on long frames.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step went past the target: from 0 toward 10, an output of 11 is pulled back to
    // 10 and the velocity becomes zero.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return GetNode().GetComponent<RectTransform>();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    _horizontalScrollbar.Set(bar);
    ListenToScrollbars();
    // Gives the new bar its size and value at once instead of at the next LateUpdate.
    if (Usable()) {
        UpdateBounds();
        UpdateScrollbars(CalculateOffset({}));
    }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    _verticalScrollbar.Set(bar);
    ListenToScrollbars();
    if (Usable()) {
        UpdateBounds();
        UpdateScrollbars(CalculateOffset({}));
    }
}

void ScrollRect::ListenToScrollbars() {
    // A bar set while disabled is connected later, by OnEnable.
    if (!IsActiveAndEnabled()) return;
    Scrollbar* horizontal = _horizontalScrollbar.Get();
    // Connects only when the bar differs from the one already listened to, so calling this each
    // frame adds no second listener.
    if (horizontal != _listenedHorizontal.Get()) {
        _listenedHorizontal = horizontal;
        _horizontalBarListener = horizontal != nullptr ? horizontal->OnValueChanged().AddListener([this](float value) {
            SetHorizontalNormalizedPosition(value);
        })
                                                       : Engine::Connection();
    }
    Scrollbar* vertical = _verticalScrollbar.Get();
    if (vertical != _listenedVertical.Get()) {
        _listenedVertical = vertical;
        _verticalBarListener =
            vertical != nullptr
                ? vertical->OnValueChanged().AddListener([this](float value) { SetVerticalNormalizedPosition(value); })
                : Engine::Connection();
    }
}

void ScrollRect::OnEnable() { ListenToScrollbars(); }

void ScrollRect::OnDisable() {
    _horizontalBarListener.Disconnect();
    _verticalBarListener.Disconnect();
    // Forgotten as well as disconnected: otherwise OnEnable would find the same bar and not
    // connect again.
    _listenedHorizontal.Reset();
    _listenedVertical.Reset();
    _dragging = false;
    _velocity = {};
}

bool ScrollRect::Usable() const { return IsActiveAndEnabled() && _content.Get() != nullptr && Viewport() != nullptr; }

void ScrollRect::UpdateBounds() const {
    RectTransform* viewport = Viewport();
    RectTransform* content = _content.Get();
    // The bounds keep their last values when there is nothing to measure.
    if (viewport == nullptr || content == nullptr) return;
    const LocalRect view = viewport->Rect();
    _viewBounds = {view.Min(), view.Max()};
    Render::Vector2 min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
    // Going through world corners takes in the content's scale and rotation; the bounds are the
    // box around them.
    for (const Engine::Vector3& corner : content->WorldCorners()) {
        const Render::Vector2 local = viewport->WorldToLocal(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    // Content smaller than the view counts as the view's size, grown around the content's pivot.
    const Render::Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // A content 100 long in a 200 view has an excess of 100: pivot 0 adds it all at the
        // maximum end, pivot 0.5 adds 50 at both. Bounds at least as large as the view mean only
        // one edge per axis can show a gap.
        const float excess = At(_viewBounds.Size(), axis) - (At(max, axis) - At(min, axis));
        if (excess > 0) {
            At(min, axis) -= excess * At(pivot, axis);
            At(max, axis) += excess * (1 - At(pivot, axis));
        }
    }
    _contentBounds = {min, max};
}

Render::Vector2 ScrollRect::CalculateOffset(Render::Vector2 delta) const {
    Render::Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    // Gives the correction that would close the gap if the content moved by `delta`: with the
    // view's left at -100 and the content's left at -70, x is -30. An axis that does not scroll
    // gives zero.
    const Render::Vector2 min = _contentBounds.min + delta;
    const Render::Vector2 max = _contentBounds.max + delta;
    if (_horizontal) {
        if (min.x > _viewBounds.min.x) {
            offset.x = _viewBounds.min.x - min.x;
        } else if (max.x < _viewBounds.max.x) {
            offset.x = _viewBounds.max.x - max.x;
        }
    }
    if (_vertical) {
        if (max.y < _viewBounds.max.y) {
            offset.y = _viewBounds.max.y - max.y;
        } else if (min.y > _viewBounds.min.y) {
            offset.y = _viewBounds.min.y - min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Render::Vector2 position) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    const Render::Vector2 current = content->AnchoredPosition();
    // An axis that does not scroll keeps its position, whatever the caller asked for.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (!(position == current)) {
        content->SetAnchoredPosition(position);
        // Later offsets and normalized positions in the same frame need the moved bounds.
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != Render::PointerButton::Left) return;
    // Pressing stops content that is still gliding, even if no drag follows.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != Render::PointerButton::Left || !Usable()) return;
    UpdateBounds();
    const auto local = Viewport()->ScreenToLocal(eventData.position);
    if (!local) return;
    // Kept in the viewport's space, which stays still while the content moves.
    _pointerStartLocal = *local;
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
    _dragBegan.Raise(eventData);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != Render::PointerButton::Left) return;
    _dragging = false;
    _dragEnded.Raise(eventData);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != Render::PointerButton::Left || !Usable()) return;
    const auto local = Viewport()->ScreenToLocal(eventData.position);
    if (!local) return;
    UpdateBounds();
    // Computed from the start of the drag, not from per-event deltas, so content held at an edge
    // follows the pointer again at the same place on the way back.
    Render::Vector2 position = _contentStartPosition + (*local - _pointerStartLocal);
    // The bounds describe the content where it is now, so the offset is asked for the move from
    // there.
    const Render::Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        // The offset put the content flush with the edge; this gives back the damped part. Dragged
        // 100 too far right in a 200 view, the offset is -100 and the content shows about 43 past
        // the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (content == nullptr || Viewport() == nullptr) return;
    // Picks up a bar that was changed other than through the setters.
    ListenToScrollbars();
    UpdateBounds();
    const auto deltaTime = static_cast<float>(Engine::Time::UnscaledDeltaTime());
    Render::Vector2 offset = CalculateOffset({});
    if (deltaTime > 0) {
        if (!_dragging && (!(offset == Render::Vector2{}) || !(_velocity == Render::Vector2{}))) {
            const Render::Vector2 current = content->AnchoredPosition();
            Render::Vector2 position = current;
            for (int axis = 0; axis < 2; ++axis) {
                // A gap at an edge takes precedence over inertia: the spring starts from the
                // current velocity and aims at the position where the gap is closed.
                if (_movementType == MovementType::Elastic && At(offset, axis) != 0) {
                    float speed = At(_velocity, axis);
                    At(position, axis) = SmoothDamp(At(current, axis), At(current, axis) + At(offset, axis), speed,
                                                    _elasticity, deltaTime);
                    // Speeds under one unit per second become zero so the motion comes to an end.
                    if (std::abs(speed) < 1) speed = 0;
                    At(_velocity, axis) = speed;
                } else if (_inertia) {
                    // The rate is the share of velocity left after one second, whatever the frame
                    // rate: a rate of 0.25 over 0.5 seconds halves it.
                    At(_velocity, axis) *= std::pow(_decelerationRate, deltaTime);
                    if (std::abs(At(_velocity, axis)) < 1) At(_velocity, axis) = 0;
                    At(position, axis) += At(_velocity, axis) * deltaTime;
                } else {
                    At(_velocity, axis) = 0;
                }
            }
            if (_movementType == MovementType::Clamped) {
                // Checked against the planned position, so the content stops at the edge within
                // this frame.
                offset = CalculateOffset(position - current);
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia) {
            // `_previousPosition` is from the last LateUpdate, so this is the speed over one
            // frame.
            const Render::Vector2 moved = (content->AnchoredPosition() - _previousPosition) * (1 / deltaTime);
            // Smooths uneven pointer input: a 0.02 second frame takes 0.2 of the new speed, and
            // frames of 0.1 seconds or longer take all of it.
            const float blend = std::min(1.0f, deltaTime * 10);
            _velocity = _velocity + (moved - _velocity) * blend;
        }
    }
    UpdateScrollbars(offset);
    const Render::Vector2 position = content->AnchoredPosition();
    if (!_havePrevious || !(_viewBounds == _previousViewBounds) || !(_contentBounds == _previousContentBounds) ||
        !(position == _previousPosition)) {
        // Stored before listeners run, so content moved by a listener is seen as a change in the
        // next frame.
        _previousViewBounds = _viewBounds;
        _previousContentBounds = _contentBounds;
        _previousPosition = position;
        const bool first = !_havePrevious;
        _havePrevious = true;
        // The first pass only records the state and notifies nobody.
        if (!first) _onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollRect::UpdateScrollbars(Render::Vector2 offset) {
    if (Scrollbar* bar = _horizontalScrollbar.Get()) {
        const float size = _contentBounds.Size().x;
        // A 200 view over content 800 long gives 0.25; pulled 40 past an edge, the bar shrinks to
        // 0.2.
        bar->SetSize(size > 0 ? std::clamp((_viewBounds.Size().x - std::abs(offset.x)) / size, 0.0f, 1.0f) : 1.0f);
        // A notifying update would come back through the bar's listener and move the content
        // again.
        bar->SetValueWithoutNotify(Normalized(0));
    }
    if (Scrollbar* bar = _verticalScrollbar.Get()) {
        const float size = _contentBounds.Size().y;
        bar->SetSize(size > 0 ? std::clamp((_viewBounds.Size().y - std::abs(offset.y)) / size, 0.0f, 1.0f) : 1.0f);
        bar->SetValueWithoutNotify(Normalized(1));
    }
}

float ScrollRect::Normalized(int axis) const {
    UpdateBounds();
    const float hidden = At(_contentBounds.Size(), axis) - At(_viewBounds.Size(), axis);
    // With nothing hidden there is no range to divide by, so the result is one end or the other.
    if (hidden <= 1e-4f) return At(_viewBounds.min, axis) > At(_contentBounds.min, axis) ? 1.0f : 0.0f;
    // 0 shows the left or bottom end, 1 the right or top. View minimum -100, content minimum -250
    // and 300 hidden give 0.5; past an edge the value leaves 0 to 1.
    return (At(_viewBounds.min, axis) - At(_contentBounds.min, axis)) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* content = _content.Get();
    if (content == nullptr || Viewport() == nullptr) return;
    UpdateBounds();
    const float hidden = At(_contentBounds.Size(), axis) - At(_viewBounds.Size(), axis);
    // Inverts Normalized: value 1 with view minimum -100 and 300 hidden wants the content's
    // minimum at -400. The value is not clamped here.
    const float contentMin = At(_viewBounds.min, axis) - value * hidden;
    Render::Vector2 position = content->AnchoredPosition();
    const float target = At(position, axis) + contentMin - At(_contentBounds.min, axis);
    // Differences up to 0.01 are ignored, so rounding in a value sent back neither moves the
    // content nor stops its glide.
    if (std::abs(At(position, axis) - target) > 0.01f) {
        At(position, axis) = target;
        // Set directly, so this also moves an axis that dragging may not scroll.
        content->SetAnchoredPosition(position);
        At(_velocity, axis) = 0;
        UpdateBounds();
    }
}

Render::Vector2 ScrollRect::NormalizedPosition() const { return {Normalized(0), Normalized(1)}; }

void ScrollRect::SetNormalizedPosition(Render::Vector2 position) {
    SetNormalized(position.x, 0);
    SetNormalized(position.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition() const { return Normalized(0); }

void ScrollRect::SetHorizontalNormalizedPosition(float position) { SetNormalized(position, 0); }

float ScrollRect::VerticalNormalizedPosition() const { return Normalized(1); }

void ScrollRect::SetVerticalNormalizedPosition(float position) { SetNormalized(position, 1); }

}  // namespace UI
