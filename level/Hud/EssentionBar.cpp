/*
 * Writes both currencies to their labels each frame, while the stars change only when UpdateStar
 * is called.
 */
#include "level/Hud/EssentionBar.h"

#include <string>

#include "level/Battle/BattleNumbers.h"
#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<EssentionBar> registration;
}  // namespace

void EssentionBar::Update() {
    if (_game) _counter->SetText(BattleNumbers::Truncated(_game->EssentionCurrency));
    if (_player) _hardCounter->SetText(std::to_string(_player->HardCurrency()));
}

void EssentionBar::UpdateStar(int starsCount) {
    // The count is not clamped: 0 hides all three stars, and a count outside 1 to 3 skips the
    // animation below.
    _starsCounter->SetText(std::to_string(starsCount) + "/3");
    Engine::Node* stars[] = {_firstStar.Get(), _secondStar.Get(), _threeStar.Get()};
    for (int k = 1; k <= 3; ++k) stars[k - 1]->SetActive(starsCount >= k);
    if (starsCount >= 1 && starsCount <= 3) {
        Engine::Node& star = *stars[starsCount - 1];
        // Starts the newest star from nothing, so the tween has something to grow; with a count of
        // 2, only the second star pops.
        star.SetLocalScale({0, 0, 1});
        // Unscaled: a tutorial may pause the battle right as the star comes.
        Tween::Scale(star, 1.0f, 1.2).SetEase(Tween::Ease::OutBack).SetClock(Tween::Clock::Unscaled);
    }
}

}  // namespace Tidewell::Game
