#pragma once
// The hero's battle stats, as a new profile takes them from the settings and the profile stores them.
#include "core/Player/AtatackRangeProperty.h"
#include "core/Player/Elements.h"
#include "core/Player/MagicSchool.h"
#include "core/Player/StatFloatProperty.h"
#include "platform/json/Fields.h"

#include <map>

namespace Tidewell {

struct PlayerStats {
    MagicSchool Type = MagicSchool::Phisycal;
    StatFloatProperty HpRegen;
    StatFloatProperty Health;
    StatFloatProperty Armor;
    StatFloatProperty AttackSpeed;
    StatFloatProperty AttackDamage;
    AtatackRangeProperty AttackRange;
    StatFloatProperty CritChance;
    StatFloatProperty CritMultipler;
    StatFloatProperty DodgeChance;
    std::map<Elements, float> Resists;
    float BulletSpeed = 0;

    JSON_FIELDS(Type, HpRegen, Health, Armor, AttackSpeed, AttackDamage, AttackRange, CritChance, CritMultipler,
                DodgeChance, Resists, BulletSpeed)
};

}  // namespace Tidewell
