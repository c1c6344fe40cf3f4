#include "events/Views/StarTournament/StarTournamentInfoWindow.h"

#include <exception>
#include <string>

#include "core/Levels/PrefetchOptions.h"
#include "platform/engine/Log.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentInfoWindow> registration;
}  // namespace

void StarTournamentInfoWindow::Start() {
    InfoWindow::Start();
    // Not injected (a layout made outside a scene): there is no level to launch.
    if (_player != nullptr && _metaGame && _levelDataManager != nullptr) StartRoutine(GetMaxLevel());
}

// A manifest that cannot be read, or a map without levels in its first location, leaves the maximum at 0.
Engine::Routine StarTournamentInfoWindow::GetMaxLevel() {
    std::shared_ptr<const Game::LevelsManifest> manifest;
    try {
        auto read = _levelDataManager->LoadManifestCachedAsync(_player->Chain(), Game::LevelDataSource::Any);
        manifest = co_await read;
    } catch (const std::exception& e) {
        Engine::Log::Error("The star tournament's rules could not read the levels manifest: {0}",
                           std::string(e.what()));
        co_return;
    }
    if (!manifest) co_return;
    if (_metaGame->Locations.empty() || _metaGame->Locations.front().LevelsCount <= 0) {
        Engine::Log::Error("The star tournament's rules found no levels in the map's first location");
        co_return;
    }
    _maxLevel = MapLocationLevels * (manifest->MaxLevel / _metaGame->Locations.front().LevelsCount);
}

void StarTournamentInfoWindow::OnPointerClick(UI::PointerEventData& eventData) {
    InfoWindow::OnPointerClick(eventData);
    // Taps while the window fades out launch nothing more.
    if (_launched || _maxLevel <= 0 || _player == nullptr || _player->Level > _maxLevel) return;
    _launched = true;
    Game::PrefetchOptions options;
    options.Id = _player->Level;
    options.Cohort = _player->Cohort;
    _prefetchLevelDataSignal->Fire(options);
}

}  // namespace Tidewell::Events
