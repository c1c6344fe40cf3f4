/*
 * Decides at registration whether the bar follows the progress signal or is greyed.
 */
#include "game_ui/Boosters/GarageBarViewMediator.h"

#include "board/BoosterHelpers.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<GarageBarViewMediator> registration;
}  // namespace

void GarageBarViewMediator::OnRegister() {
    _available = BoosterHelpers::PlayerCanAccessBoosters(_settings->BoosterAccessLevels, _player->Level);
    // The level is checked only here, so a bar greyed now does not open when the player's level
    // rises later.
    if (!_available) {
        View->MakeUnavailable();
        return;
    }
    _connections.Add(_accrueBonusProgressSignal->Subscribe([this](float progress) { View->DrawProgress(progress); }));
}

}  // namespace Tidewell::Game
