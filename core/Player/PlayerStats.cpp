/*
 * Keeps each set of stats independent of the one it was copied from: construction wires range
 * upgrades to the object's own event, and both copy paths share CopyValues, which leaves the event
 * and that wiring alone.
 */
#include "core/Player/PlayerStats.h"

namespace Tidewell {

// The lambda holds this object's address, so a copy needs a subscription of its own; the copy
// constructor gets it by delegating here.
PlayerStats::PlayerStats() : _rangeForward(AttackRange.OnUpgrade.Add([this] { AttackRangeUpgrade.Raise(); })) {}

// A copy is the hero's stats for one use (the summary with the worn items): it keeps the default Type.
PlayerStats::PlayerStats(const PlayerStats& other) : PlayerStats() { CopyValues(other, false); }

PlayerStats& PlayerStats::operator=(const PlayerStats& other) {
    if (this != &other) CopyValues(other, true);
    return *this;
}

void PlayerStats::CopyValues(const PlayerStats& other, bool withType) {
    if (withType) Type = other.Type;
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

// The pointers lead into this object: an upgrade through them changes it, and they end with it.
std::vector<StatFloatProperty*> PlayerStats::GetProperties() {
    return {&AttackDamage, &AttackSpeed, &Health,     &HpRegen,      &Armor,
            &DodgeChance,  &AttackRange, &CritChance, &CritMultipler};
}

}  // namespace Tidewell
