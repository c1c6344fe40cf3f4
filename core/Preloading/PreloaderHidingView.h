#pragma once
// A control of the preloading screen that pops in and shrinks away: its own canvas group fades it and
// makes it usable or not, its node's scale bounces.
#include "core/Views/View.h"
#include "platform/tween/Sequence.h"

namespace UI {
class CanvasGroup;
}

namespace Tidewell {

class PreloaderHidingView : public View {
public:
    void Show();
    void Hide();
    void HideImmediate();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Tween::Handle FadeTo(float alpha, double seconds);
    void SetUsable(bool usable);

    UI::CanvasGroup* _canvasGroup = nullptr;
    Tween::Sequence _sequence;
};

}  // namespace Tidewell
