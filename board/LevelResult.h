#pragma once
// What the end of a won level shows: the rewards, the final score and stars, and the items won.
#include "core/Player/InventoryItem.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

struct LevelResult {
    int Level = 0;  // hard currency for winning the level
    int Moves = 0;  // moves left at the end
    int Total = 0;  // the level reward plus the star reward
    int Multiplier = 0;
    int Score = 0;
    int Stars = 0;
    // Equipment and books; each entry may be an EquipmentInventoryItem or a BookItem.
    std::vector<std::shared_ptr<InventoryItem>> Items;
};

}  // namespace Tidewell::Game
