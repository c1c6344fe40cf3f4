#pragma once
// The hero's battle stats, as a new profile takes them from the settings and the profile stores them.
// A copy clones every property and owns its own resists but keeps the default Type; it starts with no
// listeners, and its range upgrades reach its own AttackRangeUpgrade only. Assignment (how stored and
// configured stats are taken over) copies Type too.
#include "core/Player/AtatackRangeProperty.h"
#include "core/Player/Elements.h"
#include "core/Player/MagicSchool.h"
#include "core/Player/StatFloatProperty.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"

#include <map>
#include <vector>

namespace Tidewell {

struct PlayerStats {
    // Raised whenever AttackRange is upgraded; not stored.
    Engine::Event<> AttackRangeUpgrade;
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

    PlayerStats();
    // Every stored member but Type copied, each property cloned; the listeners of each side stay where they are.
    PlayerStats(const PlayerStats& other);
    PlayerStats& operator=(const PlayerStats& other);

    // The display order of the upgrade windows.
    std::vector<StatFloatProperty*> GetProperties();

    JSON_FIELDS(Type, HpRegen, Health, Armor, AttackSpeed, AttackDamage, AttackRange, CritChance, CritMultipler,
                DodgeChance, Resists, BulletSpeed)

private:
    void CopyValues(const PlayerStats& other, bool withType);
    Engine::Connection _rangeForward;
};

}  // namespace Tidewell
