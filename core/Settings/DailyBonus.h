#pragma once
// One bag of the daily-bonus calendar: seven day rewards, day 1 first.
#include "core/Game/BoosterType.h"
#include "platform/json/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Tidewell {

struct DailyBonus {
    static constexpr int Days = 7;

    // One day's reward; also the additional rewards of the points bar.
    struct Reward {
        int HardCurrency = 0;
        int InfinityLives = 0;              // seconds of unlimited lives
        std::vector<std::string> Boosters;  // booster names; a name may repeat

        // `Boosters` as booster types, worked out on the first read and kept. The settings check refuses
        // names that are no booster, so a name that gets here and is none throws (std::runtime_error).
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

    int Id = 0;
    std::vector<Reward> Rewards;

    JSON_FIELDS(Id, Rewards)
};

}  // namespace Tidewell
