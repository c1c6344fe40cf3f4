/*
 * Turns the player's level, the configured locations and the optional manifest into the records
 * the map shows. Levels are numbered from 1 straight through the locations, a final
 * pseudo-location is appended, and the same comparisons with the player's level choose the
 * sequence to run. It keeps no state between calls.
 */
#include "lobby/Map/MapBuilder.h"

#include "platform/engine/Log.h"

namespace Tidewell::Meta {

Location MapBuilder::GetLocation(const MetaGame& metaGame, int index) {
    const auto count = static_cast<int>(metaGame.Locations.size());
    if (index < count) return metaGame.Locations[static_cast<std::size_t>(index)];
    return Location(metaGame.Locations.back(), index);
}

MapBuild MapBuilder::Build(const Game::LevelsManifest* manifest, const MetaGame& metaGame, const MapPlayer& player,
                           const LobbySceneOptions* options, const std::function<void(int)>& onPlayButtonClick) {
    MapBuild map;
    if (metaGame.Locations.empty() || metaGame.Locations.front().LevelsCount <= 0) {
        map.Error = metaGame.Locations.empty() ? "no location is configured" : "the first location has no levels";
        Engine::Log::Error("The map cannot be built: {0}", map.Error);
        return map;
    }
    const int firstCount = metaGame.Locations.front().LevelsCount;
    // Whole locations only: a manifest of 100 levels with 15 in the first location gives 6
    // locations, and the last level is 90.
    const int locationCount =
        manifest != nullptr ? manifest->MaxLevel / firstCount : static_cast<int>(metaGame.Locations.size());
    const int last = locationCount * LevelsPerLocation;
    map.MaxLevel = last;
    const int level = player.Level;
    const bool won = options != nullptr && options->Win && options->LevelUp;
    // An empty callback becomes one that does nothing, so each record holds a callable click.
    auto click = onPlayButtonClick ? onPlayButtonClick : [](int) {};

    int next = 1;
    for (int i = 0; i < locationCount; ++i) {
        const Location location = GetLocation(metaGame, i);
        LocationScrollData data;
        const int first = next;
        const int end = next + location.LevelsCount - 1;
        for (int n = first; n <= end; ++n) {
            LevelViewData chip;
            chip.Level = n;
            chip.IsHard = false;
            chip.Avatar = player.Avatar;
            chip.IsAviable = level >= n;
            if (player.CompletedLevels != nullptr) {
                auto found = player.CompletedLevels->find(n);
                if (found != player.CompletedLevels->end()) chip.Stars = found->second;
            }
            // A player past the last level has no chip of their own, so the marker stays on the
            // last one.
            chip.WithAvatar = n == level || (last < level && n == last);
            data.Levels.push_back(std::move(chip));
        }
        // With 15 levels each, a win that leads to level 16 marks the second location. It still
        // counts as locked, so that the unlock animation has a lock to remove.
        data.WillUnlock = won && level == first;
        data.IsLocked = data.WillUnlock || level < first;
        const int ahead = level + location.LevelsCount;
        // Marks the locked location one location's length ahead: from level 10 that is level 25,
        // so 16 to 30 gets the island and 31 to 45 does not.
        data.HasIsland = data.WillUnlock || (level < first && first <= ahead && ahead <= end);
        // The same win to level 16 completes the first location, which ends at 15.
        data.WillComplete = won && level == end + 1;
        data.Id = location.Id;
        data.LocationName = location.Name;
        // A location's bonus is the reward of the one before it; the first has none.
        if (i > 0) data.LocationUnlockBonus = GetLocation(metaGame, i - 1).Reward;
        data.LocationBottomPart = i % 2 == 0;
        data.OnPlayButtonClick = click;
        data.HasAnimations = metaGame.HasAnimations;
        map.Locations.push_back(std::move(data));
        next += location.LevelsCount;
    }

    LocationScrollData final;
    final.Id = -1;
    final.LocationName = "Final";
    final.IsLocked = true;
    final.FinalLocation = true;
    final.WillUnlock = won && last < level;
    final.HasIsland = level >= last - LevelsPerLocation;
    final.IsFinished = last < level;
    // A map of no location (a manifest below one location's levels) has no last location to reward.
    if (locationCount > 0) final.LocationUnlockBonus = GetLocation(metaGame, locationCount - 1).Reward;
    // Continues the alternation of the loop, as the final record stands at index locationCount.
    final.LocationBottomPart = locationCount % 2 == 0;
    final.OnPlayButtonClick = click;
    final.HasAnimations = metaGame.HasAnimations;
    map.Locations.push_back(std::move(final));

    const bool beyond = last < level;
    const bool moving = !beyond && level > 1;
    bool unlock = false;
    // With last level 90, a win leading to 16 unlocks, to 17 moves the avatar, and to 91 finishes.
    // Without a win the sequence stays None.
    if (moving && won) {
        for (const auto& location : map.Locations)
            if (!location.Levels.empty() && location.Levels.front().Level == level) unlock = true;
    }
    if (unlock) map.Sequence = AfterLevelSequence::Unlock;
    else if (moving && won) map.Sequence = AfterLevelSequence::MoveAvatar;
    else if (won && beyond) map.Sequence = AfterLevelSequence::Finish;
    return map;
}

}  // namespace Tidewell::Meta
