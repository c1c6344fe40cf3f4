#pragma once
// A pop-up panel that explains an element: Closed, Opened or Disabled. It starts hidden (its node
// deactivates itself when created); opening activates it and plays Show, closing plays Hide and then
// deactivates it.
// While open it closes by itself: on a press outside it (when AutoClosing), on a wheel scroll over the
// scroll list it belongs to (when set), and when the auto-close time given at opening has run out (game
// time; 0 stays open). While Disabled it ignores toggles.
//     tooltip.ToggleState(3);      // Closed: opens for 3 s; Opened: closes
//     tooltip.SetDisabled(true);   // closes it (animated) and keeps it shut
// The show and hide animations run on the unscaled clock, so a tooltip opens and closes in a paused game.
// Settings (layout data): _autoClosing, _scrollRect (a path to a UI::ScrollRect).
#include <cstdint>

#include "core/Views/View.h"
#include "platform/engine/Ref.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tidewell {

class BaseTooltip : public View {
public:
    enum class TooltipState : int { Closed = 0, Opened = 1, Disabled = 2 };

    TooltipState State() const { return _state; }
    bool Opened() const { return _state == TooltipState::Opened; }
    bool Disabled() const { return _state == TooltipState::Disabled; }
    // True: closes an open tooltip first (animated), then Disabled. False on a disabled one: Closed.
    void SetDisabled(bool disabled);

    bool AutoClosing() const { return _autoClosing; }
    void SetAutoClosing(bool autoClosing) { _autoClosing = autoClosing; }
    UI::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }
    void SetScrollRect(UI::ScrollRect* scrollRect);

    // Disabled: nothing; Opened: close; Closed: open, closing by itself after `autoClosingTime` seconds
    // (0: no time limit).
    void ToggleState(float autoClosingTime);

    // The auto-close time left, in seconds (0: none).
    float AutoClosingTimeLeft() const { return _autoClosingTimer; }

    JSON_FIELDS(_autoClosing, _scrollRect)

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Runs as the tooltip opens, before Show (a dynamic tooltip builds its content here).
    virtual void PrepareForOpening() {}
    // The opening animation: the node's scale to 1 over 0.5 s here.
    virtual Tween::Handle Show();
    // The closing animation: the scale to 0 over 0.5 s here. The node is deactivated when it completes.
    virtual Tween::Handle Hide();

    UI::RectTransform* OwnRect() const { return _rectTransform; }

private:
    void Open(float autoClosingTime);
    void Close();
    bool PressedOutside() const;
    bool WheelOverScrollList() const;

    TooltipState _state = TooltipState::Closed;
    bool _autoClosing = false;
    UI::ComponentRef<UI::ScrollRect> _scrollRect;
    Engine::Ref<UI::RectTransform> _scrollRectTransform;
    Tween::Handle _currentTween;
    UI::RectTransform* _rectTransform = nullptr;
    float _autoClosingTimer = 0;
    // The press of a tap that opened the tooltip comes in the same frame: it is not a press outside.
    std::int64_t _openedFrame = -1;
};

}  // namespace Tidewell
