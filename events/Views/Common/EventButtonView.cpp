/*
 * Shows, hides and animates one event button, telling listeners after each state update.
 */
#include "events/Views/Common/EventButtonView.h"

#include "core/Widgets/TimeSpanExt.h"
#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"

namespace Tidewell::Events {

// A missing button counts as inactive.
bool EventButtonView::Active() const { return _button && _button->GetNode().ActiveSelf(); }

void EventButtonView::Initialize(IGameEvent* gameEvent, std::chrono::seconds time) {
    _click = _button->OnClick().AddListener([this] { EventButtonClicked.Raise(); });
    UpdateState(gameEvent);
    if (gameEvent != nullptr) UpdateTimer(time);
}

void EventButtonView::UpdateState(IGameEvent* gameEvent) {
    // A null event hides the button. The flag is set before the event is raised, so listeners
    // calling Active() read the new state.
    _button->GetNode().SetActive(gameEvent != nullptr && gameEvent->Active());
    UpdateStateEvent.Raise();
}

void EventButtonView::UpdateTimer(std::chrono::seconds time) { _timerLabel->SetText(TimeSpanExt::FormatTime(time)); }

// Remembers the scale before any punch has changed it; Bump returns to this value.
void EventButtonView::Awake() { _restScale = GetNode().LocalScale(); }

void EventButtonView::Bump() {
    // A punch begun mid-punch would settle at the scale it interrupted.
    Tween::KillTweensOf(GetNode());
    GetNode().SetLocalScale(_restScale);
    Tween::PunchScale(GetNode(), {0.1f, 0.1f, 0.1f}, 0.45, 10, 1);
}

}  // namespace Tidewell::Events
