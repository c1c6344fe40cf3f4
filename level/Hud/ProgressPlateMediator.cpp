/*
 * Connects the progress plate to wave starts and gives it the level's wave numbers.
 */
#include "level/Hud/ProgressPlateMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<ProgressPlateMediator> registration;
}  // namespace

void ProgressPlateMediator::OnRegister() {
    _connections.Add(_waveStartedSignal->Subscribe([this](const WaweOptions& options) { OnWaveUpdate(options); }));
    // Without level data the plate still gets defined values, and both counters read 0/0.
    if (_game->LevelData) View->Initialize(_game->LevelData->Data.WawesForThreeStar, _game->LevelData->Data.WawesCount);
    else View->Initialize(0, 0);
}

}  // namespace Tidewell::Game
