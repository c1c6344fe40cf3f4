#pragma once
// The reward of one moves chest; booster names are parsed when the reward is granted.
#include "core/Game/BoosterType.h"
#include "platform/json/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Tidewell {

struct MovesChestReward {
    int HardCurrency = 0;
    int InfinityLives = 0;  // seconds of unlimited lives
    std::vector<std::string> Boosters;

    // `Boosters` as booster types, by exact name, worked out on the first read and kept; a name may repeat.
    // A name that is no booster throws (std::runtime_error naming it): delivered data must be right.
    const std::vector<Game::BoosterType>& BoostersTypes() const {
        if (!_boostersTypes) {
            std::vector<Game::BoosterType> types;
            types.reserve(Boosters.size());
            for (const auto& name : Boosters) types.push_back(Game::ParseBoosterType(name));
            _boostersTypes = std::move(types);
        }
        return *_boostersTypes;
    }

    JSON_FIELDS(HardCurrency, InfinityLives, Boosters)

private:
    mutable std::optional<std::vector<Game::BoosterType>> _boostersTypes;
};

}  // namespace Tidewell
