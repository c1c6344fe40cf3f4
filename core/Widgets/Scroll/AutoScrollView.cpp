/*
 * Watches a scroll list from a routine and moves it to a pair boundary when it rests. WatchRest
 * calls AutoScroll at the end of frames where nothing moves or drags the list; AutoScroll picks an
 * item and starts Snap, which drives the tween to its end. Three flags tie these together:
 * _isSelected follows the drag, _scrollInProcess spans a snap, and _block stops repeated checks
 * until the bar or list reports a position past 0.01.
 */
#include "core/Widgets/Scroll/AutoScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<AutoScrollView> registration;
}  // namespace

void AutoScrollView::Awake() {
    _scrollRect = GetComponent<UI::ScrollRect>();
    if (UI::Scrollbar* bar = _scrollBar.Get()) {
        _barValue = bar->OnValueChanged().AddListener([this](float value) {
            if (value > 0.01f) _block = false;
        });
    }
    if (_scrollRect != nullptr) {
        // The scroll view moves its bar without the bar's own notice: its moves count as the bar's value.
        _listValue = _scrollRect->OnValueChanged().AddListener([this](Render::Vector2 position) {
            if (position.x > 0.01f) _block = false;
        });
        // These handlers only flip _isSelected, which the two routines read at the end of the
        // frame.
        _dragBegan = _scrollRect->DragBegan().Add([this](const UI::PointerEventData&) { DragStart(); });
        _dragEnded = _scrollRect->DragEnded().Add([this](const UI::PointerEventData&) { DragEnd(); });
    }
}

void AutoScrollView::Start() {
    _started = true;
    StartRoutine(WatchRest());
}

// _started stays false until Start has run, so an enable before that does not launch a second
// watch beside the one from Start.
void AutoScrollView::OnEnable() {
    // The node's routines end when it is deactivated; the watch goes on when it comes back.
    if (_started) StartRoutine(WatchRest());
}

Engine::Routine AutoScrollView::WatchRest() {
    for (;;) {
        co_await Engine::WaitEndOfFrame{};
        if (_scrollRect == nullptr) continue;
        if (std::abs(_scrollRect->Velocity().x) < 0.01f && !_isSelected && !_scrollInProcess) AutoScroll();
    }
}

void AutoScrollView::AutoScroll() {
    if (_scrollInProcess || _block) return;
    // Set before the lookups below, so a check that finds no content or no item also blocks the
    // next one until the list moves.
    _block = true;
    UI::RectTransform* content = _contentParent.Get();
    if (_scrollRect == nullptr || content == nullptr) return;
    const UI::RectTransform& view = UI::RectTransform::Ensure(_scrollRect->GetNode());
    const float viewX = view.Rect().x;
    int found = -1;
    ScrollDirection direction = ScrollDirection::None;
    const std::vector<Engine::Node*> children = content->GetNode().Children();
    // There is no break, so a later match replaces an earlier one. With the view's edge at 0 and
    // padding 2, an item at -60 gives c = 58 and Left, while one at -150 gives c = 148, above 105,
    // and Right.
    for (std::size_t i = 0; i < children.size(); i += 2) {
        const auto* child = children[i]->GetComponent<UI::RectTransform>();
        if (child == nullptr) continue;
        const UI::LocalRect inView = TransformExt::RectRelativeTo(*child, _scrollRect->GetNode());
        const float c = viewX - (inView.x + _padding);
        if (c > _autoScrollDelta) {
            found = static_cast<int>(i);
            direction = c > ItemWidth / 2 ? ScrollDirection::Right : ScrollDirection::Left;
        }
    }
    if (found >= 0) StartRoutine(Snap(direction, found, ItemWidth));
}

Engine::Routine AutoScrollView::Snap(ScrollDirection direction, int index, float width) {
    _scrollInProcess = true;
    UI::RectTransform* content = _contentParent.Get();
    Engine::Node& contentNode = content->GetNode();
    const float contentWidth = content->Rect().width;
    const float x =
        contentNode.Child(static_cast<std::size_t>(index)).GetComponent<UI::RectTransform>()->AnchoredPosition().x;
    // For an item at x = 420 snapping Right, the target is 420 + 105 - 2 = 523; in content 2100
    // wide that is a normalized position of about 0.249. The min caps the result at 1, and a zero
    // width yields 0 instead of a division by zero.
    const float target = (direction == ScrollDirection::Right ? x + width / 2 : x - width / 2) - _padding;
    const float end = contentWidth != 0 ? std::min(contentWidth, target) / contentWidth : 0;
    UI::ScrollRect* list = _scrollRect;
    _snap = Tween::To(
                [list] {
                    const Render::Vector2 position = list->NormalizedPosition();
                    return Engine::Vector3{position.x, position.y, 0};
                },
                [list](Engine::Vector3 position) {
                    list->SetNormalizedPosition({position.x, position.y});
                },
                Engine::Vector3{end, 0, 0}, _autoScrollDuration)
                .SetClock(Tween::Clock::Unscaled)
                .SetTarget(*list);
    // The target was computed for this set of children, so a changed count ends the snap early.
    const std::size_t childCount = contentNode.ChildCount();
    for (;;) {
        co_await Engine::WaitEndOfFrame{};
        if (_isSelected) {
            _snap.Complete();
            break;
        }
        if (_contentParent.Get() == nullptr) break;
        if (contentNode.ChildCount() != childCount) {
            // The tween is finished first, then after a frame's wait any movement left in the list
            // is stopped.
            _snap.Complete();
            co_await Engine::WaitFrame{};
            _scrollRect->StopMovement();
            break;
        }
        if (!_snap.IsActive() || _snap.IsComplete()) break;
    }
    _scrollInProcess = false;
}

}  // namespace Tidewell
