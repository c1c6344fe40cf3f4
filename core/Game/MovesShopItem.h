#pragma once
// The extra moves sold at one purchase attempt of a level, with the boosters and bonus pieces that come with them.
#include "core/Game/BonusElementType.h"
#include "core/Game/BoosterType.h"
#include "platform/json/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Tidewell::Game {

struct MovesShopItem {
    int Moves = 0;
    int Price = 0;
    std::vector<std::string> Boosters;
    std::vector<std::string> BonusElements;

    // The names read as values, each spelt exactly as its enum (else std::runtime_error naming it); built on
    // the first call, the same array after that.
    const std::vector<BoosterType>& BoostersTypes() const;
    const std::vector<BonusElementType>& BonusElementsTypes() const;

    JSON_FIELDS(Moves, Price, Boosters, BonusElements)

private:
    mutable std::optional<std::vector<BoosterType>> _boostersTypes;
    mutable std::optional<std::vector<BonusElementType>> _bonusElementsTypes;
};

}  // namespace Tidewell::Game
