/*
 * Compares each starting wave's number with the level's three star thresholds, and on a match
 * updates the bar and logs the step.
 */
#include "level/Hud/EssentionBarMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<EssentionBarMediator> registration;
}  // namespace

void EssentionBarMediator::OnRegister() {
    _connections.Add(_waveStartedSignal->Subscribe([this](const WaweOptions& options) { OnWaveUpdate(options); }));
}

void EssentionBarMediator::OnWaveUpdate(const WaweOptions& options) {
    if (!_game->LevelData) return;
    const Level& level = *_game->LevelData;
    const int thresholds[] = {level.Data.WawesForOneStar, level.Data.WawesForTwoStar, level.Data.WawesForThreeStar};
    for (int stars = 1; stars <= 3; ++stars) {
        // Goes on after a match instead of stopping. With thresholds 3, 3 and 5, wave 3 calls
        // UpdateStar with 1 and then 2, leaving two stars lit.
        if (options.WaweNumber != thresholds[stars - 1]) continue;
        View->UpdateStar(stars);
        _appsFlyerEventLogger->LogLevelStep(level.Id, stars);
    }
}

}  // namespace Tidewell::Game
