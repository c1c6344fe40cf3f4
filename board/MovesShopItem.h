#pragma once
// The extra moves sold at one purchase attempt of a level, with the boosters and bonus pieces that come with them.
#include "platform/json/Fields.h"

#include <string>
#include <vector>

namespace Tidewell::Game {

struct MovesShopItem {
    int Moves = 0;
    int Price = 0;
    std::vector<std::string> Boosters;
    std::vector<std::string> BonusElements;

    JSON_FIELDS(Moves, Price, Boosters, BonusElements)
};

}  // namespace Tidewell::Game
