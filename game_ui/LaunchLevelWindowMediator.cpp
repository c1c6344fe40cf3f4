/*
 * Shows the current bonus when the window registers, and on the start press closes the window and
 * fires the signal for the game scene. The event manager and the logger are optional: without them
 * there is no bonus and no report, but the level still starts.
 */
#include "game_ui/LaunchLevelWindowMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<LaunchLevelWindowMediator> registration;
}  // namespace

void LaunchLevelWindowMediator::OnRegister() {
    _connections.Add(View->StartGameRequested.Add([this] { OnStartLevel(); }));
    View->ShowStartBonus(GetLuckyCameraBonus());
}

void LaunchLevelWindowMediator::OnStartLevel() {
    auto options = View->OptionsAs<LaunchLevelWindowOptions>();
    View->Close();
    // Without launch options the window still closes, but no level starts.
    if (!options) return;
    if (_appsFlyerEventLogger && options->LevelData)
        _appsFlyerEventLogger->LogLevelWintare(options->LevelData->Id, true, true);
    // The bonus is asked for again, so a change while the window was open is picked up.
    _switchToGameSignal->Fire(StartGameOptions(options->LevelData, {}, std::nullopt, options->LevelType,
                                               options->LevelId, options->LevelPattern, GetLuckyCameraBonus()));
}

std::optional<Events::LuckyCameraEvent::Reward> LaunchLevelWindowMediator::GetLuckyCameraBonus() {
    if (!_eventsManager) return std::nullopt;
    auto* luckyCamera = _eventsManager->GetEvent<Events::LuckyCameraEvent>();
    if (luckyCamera == nullptr) return std::nullopt;
    return luckyCamera->GetBoostersBonus();
}

}  // namespace Tidewell::Game
