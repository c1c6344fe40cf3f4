/*
 * Lights stars by count and fades them as a group. Hide, Reset and Show share one tween handle and
 * kill the running fade first, so an older fade cannot overwrite the alpha they set.
 */
#include "lobby/Map/StarsView.h"

#include "platform/engine/Node.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<StarsView> registration;
}  // namespace

// A result of 2 lights the first two; 0 or less lights none.
void StarsView::SetStars(int stars) {
    _star1->GetNode().SetActive(stars > 0);
    _star2->GetNode().SetActive(stars > 1);
    _star3->GetNode().SetActive(stars > 2);
}

void StarsView::Hide() {
    _fade.Kill();
    _stars->SetAlpha(0);
}

void StarsView::Reset() {
    _fade.Kill();
    _stars->SetAlpha(1);
}

// Fades from the current alpha, so an interrupted fade continues without a jump.
void StarsView::Show() {
    _fade.Kill();
    UI::CanvasGroup* stars = _stars.Get();
    _fade = Tween::To([stars] { return stars->Alpha(); }, [stars](float alpha) { stars->SetAlpha(alpha); }, 1.0f,
                      ShowSeconds)
                .SetTarget(*stars);
}

}  // namespace Tidewell::Meta
