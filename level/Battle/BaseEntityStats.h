#pragma once
// What one fighter of the battle fights with. Chances are percentages 0 to 100.
#include "core/Player/Elements.h"

#include <map>

namespace Tidewell::Game {

struct BaseEntityStats {
    float Health = 0;
    float Armor = 0;
    float AttackSpeed = 0;  // seconds between two blows
    float AttackDamage = 0;
    float AttackRange = 0;
    float CritChance = 0;
    float CritMultipler = 0;
    float DodgeChance = 0;
    std::map<Elements, float> Resists;  // the battle leaves it empty
    float Speed = 0;
};

}  // namespace Tidewell::Game
