/*
 * Opens and closes a tooltip by scaling its node, guided by a state of closed, opened or disabled.
 * Open and Close each replace the running tween, so one animation at a time drives the scale.
 * Update watches for an outside press, the wheel over the linked list and the closing timer.
 */
#include "core/Widgets/Tooltips/BaseTooltip.h"

#include <algorithm>

#include "core/Widgets/WidgetInput.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/render/Input.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<BaseTooltip> registration;
}  // namespace

void BaseTooltip::Awake() {
    _state = TooltipState::Closed;
    _rectTransform = &UI::RectTransform::Ensure(GetNode());
    GetNode().SetActive(false);
    if (UI::ScrollRect* list = _scrollRect.Get()) _scrollRectTransform = list->GetComponent<UI::RectTransform>();
}

void BaseTooltip::OnDestroy() { _currentTween.Kill(); }

void BaseTooltip::SetScrollRect(UI::ScrollRect* scrollRect) {
    _scrollRect.Set(scrollRect);
    _scrollRectTransform = scrollRect != nullptr ? scrollRect->GetComponent<UI::RectTransform>() : nullptr;
}

void BaseTooltip::SetDisabled(bool disabled) {
    // Without this return, enabling a tooltip that is already open would mark it closed while
    // still shown.
    if (disabled == Disabled()) return;
    if (disabled) {
        // Close acts only in the opened state, so it has to run before the state changes.
        if (Opened()) Close();
        _state = TooltipState::Disabled;
    } else {
        _state = TooltipState::Closed;
    }
}

void BaseTooltip::ToggleState(float autoClosingTime) {
    switch (_state) {
        case TooltipState::Disabled:
            return;
        case TooltipState::Opened:
            Close();
            return;
        case TooltipState::Closed:
            Open(autoClosingTime);
            return;
    }
}

void BaseTooltip::Open(float autoClosingTime) {
    // Stops a hide animation still in progress from working against the new one.
    _currentTween.Kill();
    _state = TooltipState::Opened;
    GetNode().SetActive(true);
    PrepareForOpening();
    _currentTween = Show();
    _autoClosingTimer = autoClosingTime;
    // Lets Update ignore a press made in the opening frame, which may be the one that opened the
    // tooltip.
    _openedFrame = Engine::Time::FrameCount();
}

void BaseTooltip::Close() {
    if (!Opened()) return;
    _state = TooltipState::Closed;
    _currentTween.Kill();
    _currentTween = Hide();
    // The callback runs later, when the node may be gone, so it holds a reference it can test.
    Engine::Ref<Engine::Node> node = GetNode();
    if (_currentTween.IsActive()) {
        _currentTween.OnComplete([node] {
            if (Engine::Node* hidden = node.Get()) hidden->SetActive(false);
        });
    } else {
        // With no active tween there is no completion to wait for.
        GetNode().SetActive(false);
    }
}

// The unscaled clock keeps the animation running while game time is paused.
Tween::Handle BaseTooltip::Show() { return Tween::Scale(GetNode(), 1.0f, 0.5).SetClock(Tween::Clock::Unscaled); }

Tween::Handle BaseTooltip::Hide() { return Tween::Scale(GetNode(), 0.0f, 0.5).SetClock(Tween::Clock::Unscaled); }

void BaseTooltip::Update() {
    if (Opened()) {
        if (_autoClosing && _openedFrame != Engine::Time::FrameCount() && PressedOutside()) ToggleState(0);
        // The state is checked again because the press above may have closed the tooltip, and
        // toggling would then reopen it.
        if (Opened() && _scrollRect && WheelOverScrollList()) ToggleState(0);
    }
    if (_autoClosingTimer > 0) {
        // A timer of 0 or less means no automatic closing. Clamping at 0 makes the equality test
        // below exact, so the timer fires once.
        _autoClosingTimer = std::max(0.0f, _autoClosingTimer - static_cast<float>(Engine::Time::DeltaTime()));
        if (_autoClosingTimer == 0 && Opened()) Close();
    }
}

bool BaseTooltip::PressedOutside() const {
    const Render::Input* input = CurrentPointerInput();
    if (input == nullptr || !input->GetPointerDown()) return false;
    return !_rectTransform->ContainsScreenPoint(input->PointerPosition());
}

bool BaseTooltip::WheelOverScrollList() const {
    const Render::Input* input = CurrentPointerInput();
    UI::RectTransform* list = _scrollRectTransform.Get();
    if (input == nullptr || list == nullptr) return false;
    const Render::Vector2 wheel = input->WheelDelta();
    if (wheel.x == 0 && wheel.y == 0) return false;
    return list->ContainsScreenPoint(input->PointerPosition());
}

}  // namespace Tidewell
