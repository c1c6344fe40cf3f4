/*
 * Drives the overlay's opacity: it starts transparent, and showing and hiding share one fade that
 * replaces the one still running. Without a canvas group on the node, both requests do nothing.
 */
#include "core/Scenes/TransitionOverlayView.h"

#include "platform/engine/Node.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<TransitionOverlayView> registration;
}  // namespace

void TransitionOverlayView::Awake() {
    _canvasGroup = GetNode().GetComponent<UI::CanvasGroup>();
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0.0f);
}

// The tween's callbacks hold a raw pointer to the canvas group, so the fade must not outlive the
// view.
void TransitionOverlayView::OnDestroy() { _fade.Kill(); }

void TransitionOverlayView::Show(int variant) {
    (void)variant;
    FadeTo(1.0f);
}

void TransitionOverlayView::Hide() { FadeTo(0.0f); }

void TransitionOverlayView::FadeTo(float alpha) {
    if (_canvasGroup == nullptr) return;
    _fade.Kill();
    UI::CanvasGroup* group = _canvasGroup;
    _fade = Tween::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, FadeTime)
                .SetTarget(*this);
}

}  // namespace Tidewell
