#include "core/Player/PlayerStats.h"

namespace Tidewell {

PlayerStats::PlayerStats() : _rangeForward(AttackRange.OnUpgrade.Add([this] { AttackRangeUpgrade.Raise(); })) {}

PlayerStats::PlayerStats(const PlayerStats& other) : PlayerStats() { CopyValues(other); }

PlayerStats& PlayerStats::operator=(const PlayerStats& other) {
    if (this != &other) {
        CopyValues(other);
        Type = other.Type;
    }
    return *this;
}

void PlayerStats::CopyValues(const PlayerStats& other) {
    HpRegen = other.HpRegen.Clone();
    Health = other.Health.Clone();
    Armor = other.Armor.Clone();
    AttackSpeed = other.AttackSpeed.Clone();
    AttackDamage = other.AttackDamage.Clone();
    AttackRange = other.AttackRange.Clone();
    CritChance = other.CritChance.Clone();
    CritMultipler = other.CritMultipler.Clone();
    DodgeChance = other.DodgeChance.Clone();
    Resists = other.Resists;
    BulletSpeed = other.BulletSpeed;
}

std::vector<StatFloatProperty*> PlayerStats::GetProperties() {
    return {&AttackDamage, &AttackSpeed, &Health, &HpRegen, &Armor, &DodgeChance, &AttackRange, &CritChance,
            &CritMultipler};
}

}  // namespace Tidewell
