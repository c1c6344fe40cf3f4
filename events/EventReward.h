#pragma once
// What one event or stage pays. Booster names are parsed on the first read of BoostersTypes and kept.
#include <optional>
#include <string>
#include <vector>

#include "core/Game/BoosterType.h"
#include "platform/json/Fields.h"

namespace Tidewell::Events {

struct EventReward {
    int HardCurrency = 0;   // 0 or less: none
    int InfinityLives = 0;  // seconds of unlimited lives; 0 or less: none
    std::vector<std::string> Boosters;

    // The boosters in the order of Boosters, one entry per booster. A name that is no booster's (exact,
    // case-sensitive) is logged and left out: the rest of the reward still counts.
    const std::vector<Game::BoosterType>& BoostersTypes() const;
    // Sets the parsed form directly; Boosters is not touched.
    void SetBoostersTypes(std::vector<Game::BoosterType> types) { _boostersTypes = std::move(types); }

    JSON_FIELDS(HardCurrency, InfinityLives, Boosters)

private:
    mutable std::optional<std::vector<Game::BoosterType>> _boostersTypes;
};

}  // namespace Tidewell::Events
