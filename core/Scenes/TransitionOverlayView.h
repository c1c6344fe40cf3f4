#pragma once
// The full-screen overlay of the "Transition" scene: it fades its canvas group in and out while a switch
// swaps the scenes beneath it.
#include "core/Views/View.h"
#include "platform/tween/Handle.h"

namespace UI {
class CanvasGroup;
}

namespace Tidewell {

class TransitionOverlayView : public View {
public:
    static constexpr float FadeTime = 0.5f;

    // `variant` is received and does not change the look.
    void Show(int variant);
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FadeTo(float alpha);

    UI::CanvasGroup* _canvasGroup = nullptr;
    Tween::Handle _fade;
};

}  // namespace Tidewell
