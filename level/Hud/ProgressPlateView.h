#pragma once
// The battle's progress plate: one bar for the waves done up to the three-star threshold, one for the
// waves beyond it, with a tooltip over the second bar's handle giving its share (never under 5%).
#include "core/Views/View.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Tidewell::Game {

class ProgressPlateView : public View {
public:
    int WawesForThreeStar = 0;
    int WawesCount = 0;

    void Initialize(int wawesForThreeStar, int wawesCount);
    // `waveNumber` waves done.
    void UpdateView(int waveNumber);

    JSON_FIELDS(_firstWaveCounter, _secondWaveCounter, _firstSlider, _secondSlider, _secondTooltip, _secondTooltipText,
                _secondSliderHandle)

private:
    UI::LayoutMember<UI::Label> _firstWaveCounter;
    UI::LayoutMember<UI::Label> _secondWaveCounter;
    UI::LayoutMember<UI::Slider> _firstSlider;
    UI::LayoutMember<UI::Slider> _secondSlider;
    UI::LayoutMember<Engine::Node> _secondTooltip;
    UI::LayoutMember<UI::Label> _secondTooltipText;
    UI::LayoutMember<Engine::Node> _secondSliderHandle;
};

}  // namespace Tidewell::Game
