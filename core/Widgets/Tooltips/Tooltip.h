#pragma once
// The standard animated tooltip: it pops open (scale 0.7 -> 1.1 while its canvas group fades 0.1 -> 1, in
// 0.12 s, then settles to 1 in 0.08 s) and shrinks away (1 -> 1.1 in 0.08 s, then 0.7 while fading to 0.1,
// in 0.12 s). Without a canvas group on its node it only scales.
#include "core/Widgets/Tooltips/BaseTooltip.h"
#include "platform/ui/CanvasGroup.h"

namespace Tidewell {

class Tooltip : public BaseTooltip {
protected:
    void Awake() override;
    Tween::Handle Show() override;
    Tween::Handle Hide() override;

    UI::CanvasGroup* Group() const { return _canvasGroup; }

private:
    Tween::Handle Fade(float to, double seconds);

    UI::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace Tidewell
