/*
 * Splits wave progress over two bars: the first runs up to the three star threshold, the second
 * takes the waves beyond it. Initialize stores the two limits that UpdateView later reads, so it
 * has to come first.
 */
#include "level/Hud/ProgressPlateView.h"

#include <algorithm>
#include <string>

#include "level/Battle/BattleNumbers.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<ProgressPlateView> registration;
}  // namespace

void ProgressPlateView::Initialize(int wawesForThreeStar, int wawesCount) {
    _firstSlider->SetValue(0);
    _secondSlider->SetValue(0);
    WawesForThreeStar = wawesForThreeStar;
    WawesCount = wawesCount;
    _firstWaveCounter->SetText("0/" + std::to_string(WawesForThreeStar));
    _secondWaveCounter->SetText("0/" + std::to_string(WawesCount - WawesForThreeStar));
}

void ProgressPlateView::UpdateView(int waveNumber) {
    // The count stops at the threshold: with a threshold of 10 and 12 waves done it reads 10/10,
    // and the other 2 go to the second bar.
    _firstWaveCounter->SetText(std::to_string(std::min(WawesForThreeStar, waveNumber)) + "/" +
                               std::to_string(WawesForThreeStar));
    const int beyond = std::max(0, waveNumber - WawesForThreeStar);
    _secondWaveCounter->SetText(std::to_string(beyond) + "/" + std::to_string(WawesCount));
    // A threshold or wave count of 0 gives a full bar, never NaN.
    _firstSlider->SetValue(
        BattleNumbers::Fraction(static_cast<float>(waveNumber), static_cast<float>(WawesForThreeStar)));
    const float second = BattleNumbers::Fraction(static_cast<float>(beyond), static_cast<float>(WawesCount));
    _secondSlider->SetValue(second);
    // The handle is read after its slider is set, or the tooltip would take the previous update's
    // place. Only x is copied, so the tooltip keeps its own height and depth.
    Engine::Vector3 at = _secondTooltip->WorldPosition();
    at.x = _secondSliderHandle->WorldPosition().x;
    _secondTooltip->SetWorldPosition(at);
    // The text never goes below 5 percent: a fraction of 0.02 shows as 5%, while the bar itself
    // keeps the value it was given.
    _secondTooltipText->SetText(BattleNumbers::Whole(std::max(100 * second, 5.0f)) + "%");
}

}  // namespace Tidewell::Game
