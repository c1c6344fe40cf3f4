#pragma once
// One location of the map: a configured prototype, or a repeat of the last one past the configured list.
#include "core/Meta/LocationPrototype.h"
#include "core/Meta/LocationUnlockReward.h"

#include <memory>
#include <string>

namespace Tidewell::Meta {

class Location {
public:
    explicit Location(const LocationPrototype& prototype)
        : Sid(prototype.Sid), Id(prototype.Id), Name(prototype.Name), LevelsCount(prototype.LevelsCount),
          Reward(std::make_shared<LocationUnlockReward>(prototype.LocationUnlockReward)) {}
    // A repeat of `like` under another id.
    Location(const Location& like, int id) : Location(like) { Id = id; }

    std::string Sid;
    int Id = 0;
    std::string Name;
    int LevelsCount = 0;
    // Shared with the map's records and the reward signal; never null.
    std::shared_ptr<const LocationUnlockReward> Reward;
};

}  // namespace Tidewell::Meta
