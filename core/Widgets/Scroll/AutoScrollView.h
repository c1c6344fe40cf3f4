#pragma once
// Settles a horizontal list of paired items on a pair boundary. Whenever the list comes to rest (no drag,
// horizontal speed below 0.01, no snap running), it looks at every second item (0, 2, 4, ...): the last one
// whose left edge lies more than `_autoScrollDelta` left of the view's left edge (less `_padding`) is
// snapped to, half a pair (105 units) to its right when it lies more than that out of view, else to its
// left, over `_autoScrollDuration` seconds. A drag during a snap completes it at once. After a check the
// list waits until its scroll bar moves past 0.01 before checking again.
// Settings (layout data): _contentParent (the rect whose children are the items), _scrollBar,
// _autoScrollDuration (0.05), _autoScrollDelta (1), _padding (2). The drag events come from the scroll view
// on the same node.
#include "core/Widgets/TransformExt.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace Tidewell {

class AutoScrollView : public Engine::Component {
public:
    enum class ScrollDirection : int { None = 0, Left = 1, Right = 2 };

    static constexpr float ItemWidth = 210;

    void DragStart() { _isSelected = true; }
    void DragEnd() { _isSelected = false; }

    // Looks for an item to settle on and starts the snap (see above); what the rest check calls.
    void AutoScroll();

    bool Blocked() const { return _block; }
    bool ScrollInProcess() const { return _scrollInProcess; }

    JSON_FIELDS(_contentParent, _scrollBar, _autoScrollDuration, _autoScrollDelta, _padding)

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    Engine::Routine WatchRest();
    Engine::Routine Snap(ScrollDirection direction, int index, float width);

    UI::ScrollRect* _scrollRect = nullptr;
    UI::ComponentRef<UI::RectTransform> _contentParent;
    UI::ComponentRef<UI::Scrollbar> _scrollBar;
    float _autoScrollDuration = 0.05f;
    float _autoScrollDelta = 1;
    float _padding = 2;
    bool _block = false;
    bool _scrollInProcess = false;
    bool _isSelected = false;
    bool _started = false;
    Engine::Connection _barValue;
    Engine::Connection _listValue;
    Engine::Connection _dragBegan;
    Engine::Connection _dragEnded;
    Tween::Handle _snap;
};

}  // namespace Tidewell
