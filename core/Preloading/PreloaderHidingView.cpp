/*
 * Plays a control's entrance and exit as one tween sequence over the node's scale and the alpha of
 * its canvas group. Show, Hide and HideImmediate first kill the running sequence, so an
 * interrupted animation cannot go on beside the new one. Without a canvas group the scale still
 * animates, while the alpha and usability steps do nothing.
 */
#include "core/Preloading/PreloaderHidingView.h"

#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<PreloaderHidingView> registration;
}  // namespace

void PreloaderHidingView::Awake() { _canvasGroup = GetNode().GetComponent<UI::CanvasGroup>(); }

void PreloaderHidingView::OnDestroy() { _sequence.Kill(); }

void PreloaderHidingView::Show() {
    _sequence.Kill();
    GetNode().SetLocalScale(Engine::Vector3{0, 0, 0});
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0);
    _sequence = Tween::NewSequence();
    // Each scale step starts where the one before ends: 1.1 at 0.25 s, 1.0 at 0.45, 1.05 at 0.65
    // and rest at 0.9.
    _sequence.Insert(0, FadeTo(1, 0.25))
        .Insert(0, Tween::Scale(GetNode(), 1.1f, 0.25))
        .Insert(0.25, Tween::Scale(GetNode(), 1.0f, 0.2))
        .Insert(0.45, Tween::Scale(GetNode(), 1.05f, 0.2))
        .Insert(0.65, Tween::Scale(GetNode(), 1.0f, 0.25));
    _sequence.SetTarget(*this);
    SetUsable(true);
}

void PreloaderHidingView::Hide() {
    _sequence.Kill();
    GetNode().SetLocalScale(Engine::Vector3{1, 1, 1});
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(1);
    _sequence = Tween::NewSequence();
    // The shrinking ends at 0.8 s and the fade at 1.0 s, which is the length of the whole
    // sequence.
    _sequence.Insert(0, Tween::Scale(GetNode(), 1.1f, 0.5))
        .Insert(0.5, Tween::Scale(GetNode(), 0.0f, 0.3))
        .Insert(0.7, FadeTo(0, 0.3));
    _sequence.SetTarget(*this);  // ends with the object
    // Switched off at once, not at the end, so the control cannot be pressed while it leaves.
    SetUsable(false);
}

void PreloaderHidingView::HideImmediate() {
    _sequence.Kill();
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0);
    SetUsable(false);
}

Tween::Handle PreloaderHidingView::FadeTo(float alpha, double seconds) {
    UI::CanvasGroup* group = _canvasGroup;
    // An idle tween of the same length spares the callers a null check.
    if (group == nullptr) return Tween::To([] { return 0.0f; }, [](float) {}, alpha, seconds).SetTarget(*this);
    return Tween::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, seconds)
        .SetTarget(*this);
}

void PreloaderHidingView::SetUsable(bool usable) {
    if (_canvasGroup == nullptr) return;
    _canvasGroup->SetInteractable(usable);
    _canvasGroup->SetBlocksRaycasts(usable);
}

}  // namespace Tidewell
