#pragma once
// The map's data for one lobby visit: how many locations it shows, its last level, the record of every
// location (bottom first, then the final pseudo-location) and the one sequence to run after a level.
//     MapBuild map = MapBuilder::Build(manifest.get(), metaGame, player, options, onClick);
//     if (!map.Ok()) ...;   // a data error, logged once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Levels/LevelsManifest.h"
#include "core/Meta/Location.h"
#include "core/Meta/MetaGame.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "lobby/Map/LocationScrollData.h"

namespace Tidewell::Meta {

enum class AfterLevelSequence { None, Unlock, MoveAvatar, Finish };

// What the map needs of the player.
struct MapPlayer {
    int Level = 1;
    std::string Avatar;
    const std::map<int, int>* CompletedLevels = nullptr;  // level -> best stars; null: none
};

struct MapBuild {
    std::string Error;  // empty when the map was built
    int MaxLevel = 0;
    std::vector<LocationScrollData> Locations;
    AfterLevelSequence Sequence = AfterLevelSequence::None;

    bool Ok() const { return Error.empty(); }
    bool Unlock() const { return Sequence == AfterLevelSequence::Unlock; }
    bool MoveAvatar() const { return Sequence == AfterLevelSequence::MoveAvatar; }
    bool Finish() const { return Sequence == AfterLevelSequence::Finish; }
};

class MapBuilder {
public:
    // The map is designed for this many levels per location; it fixes the map's last level.
    static constexpr int LevelsPerLocation = 15;

    // `manifest` and `options` may be null (no manifest; a first entry). A first configured location
    // without levels, or none at all, is a data error: the result carries it (logged) and no records.
    static MapBuild Build(const Game::LevelsManifest* manifest, const MetaGame& metaGame, const MapPlayer& player,
                          const LobbySceneOptions* options, const std::function<void(int)>& onPlayButtonClick);

    // The configured location at `index`, or past the list a repeat of the last one under `index` as its id.
    // `metaGame` must hold a location.
    static Location GetLocation(const MetaGame& metaGame, int index);
};

}  // namespace Tidewell::Meta
