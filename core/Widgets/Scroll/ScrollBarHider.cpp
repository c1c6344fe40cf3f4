/*
 * Drives the alpha of a bar's two images from two sides: value listeners call Show, and the
 * WatchRest routine calls Hide. Both go through _isVisible, which changes when a fade begins, not
 * when it ends. OnEnable makes the connections and OnDisable drops them, so repeated enabling does
 * not pile up listeners.
 */
#include "core/Widgets/Scroll/ScrollBarHider.h"

#include <cmath>

#include "platform/engine/Waits.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<ScrollBarHider> registration;
}  // namespace

void ScrollBarHider::OnEnable() {
    _scrollBar = GetComponent<UI::Scrollbar>();
    if (_scrollBar != nullptr) _value = _scrollBar->OnValueChanged().AddListener([this](float) { Show(); });
    // The scroll view moves the bar without the bar's own notice: its moves count as the bar's.
    if (UI::ScrollRect* list = _scrollRect.Get()) {
        _listValue = list->OnValueChanged().AddListener([this](Render::Vector2) { Show(); });
    }
    if (_started) StartRoutine(WatchRest());
}

void ScrollBarHider::OnDisable() {
    _value.Disconnect();
    _listValue.Disconnect();
}

void ScrollBarHider::Start() {
    _started = true;
    StartRoutine(WatchRest());
}

Engine::Routine ScrollBarHider::WatchRest() {
    for (;;) {
        co_await Engine::WaitRealSeconds{1};
        const UI::ScrollRect* list = _scrollRect.Get();
        if (list != nullptr && std::abs(list->Velocity().x) < 0.01f) Hide();
    }
}

void ScrollBarHider::Show() {
    // Scrolling can report many changes in a row; this check lets only the first start a fade,
    // where otherwise each would restart it.
    if (_isVisible) return;
    _isVisible = true;
    FadeTo(1);
}

void ScrollBarHider::Hide() {
    if (!_isVisible) return;
    _isVisible = false;
    FadeTo(0);
}

void ScrollBarHider::FadeTo(float alpha) {
    for (UI::Image* image : {_scrollImage.Get(), _scrollHandle.Get()}) {
        if (image == nullptr) continue;
        // Ends a fade still running on the image, so that opposite fades don't both write its
        // alpha; the new one starts from the current value.
        Tween::KillTweensOf(*image);
        Tween::To([image] { return image->Alpha(); }, [image](float a) { image->SetAlpha(a); }, alpha, _fadeDuration)
            .SetClock(Tween::Clock::Unscaled)
            .SetTarget(*image);
    }
}

}  // namespace Tidewell
