/*
 * Looks up the highest level the race covers, then uses it on a click to decide whether to
 * prefetch the player's level. _maxLevel links the two: it stays 0 until the look-up succeeds,
 * which rules out a prefetch for levels from 1 up.
 */
#include "events/Views/Race/RaceInfoWindow.h"

#include <exception>
#include <string>

#include "platform/engine/Log.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<RaceInfoWindow> registration;
}  // namespace

void RaceInfoWindow::Start() {
    InfoWindow::Start();
    if (_levelDataManager != nullptr && _player != nullptr && _metaGame) StartRoutine(GetMaxLevel());
}

Engine::Routine RaceInfoWindow::GetMaxLevel() {
    std::shared_ptr<const Game::LevelsManifest> manifest;
    // A failed read is logged and leaves the manifest null, so the rules stay usable and _maxLevel
    // keeps its 0.
    try {
        auto read = _levelDataManager->LoadManifestCachedAsync(_player->Chain(), Game::LevelDataSource::Any);
        manifest = co_await read;
    } catch (const std::exception& e) {
        Engine::Log::Warning("The race rules could not read the levels manifest: {0}", std::string(e.what()));
    }
    const int firstLocationLevels = _metaGame->Locations.empty() ? 0 : _metaGame->Locations.front().LevelsCount;
    // The integer division counts whole locations only: 100 levels with 30 in the first location
    // give 3, and 3 * 15 = 45. A count of 0 skips the division.
    if (manifest && firstLocationLevels > 0) _maxLevel = manifest->MaxLevel / firstLocationLevels * LocationLevels;
}

void RaceInfoWindow::OnPointerClick(UI::PointerEventData& eventData) {
    // A second click while the window fades out offers nothing more.
    const bool closedBefore = Closed;
    InfoWindow::OnPointerClick(eventData);
    // The limit is inclusive: with _maxLevel at 45, level 45 is prefetched and level 46 is not.
    if (closedBefore || _player == nullptr || !_prefetchLevelDataSignal || _maxLevel < _player->Level) return;
    Game::PrefetchOptions options;
    options.Id = _player->Level;
    options.Cohort = _player->Cohort;
    _prefetchLevelDataSignal->Fire(options);
}

}  // namespace Tidewell::Events
