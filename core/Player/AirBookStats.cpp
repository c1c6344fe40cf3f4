#include "core/Player/AirBookStats.h"

namespace Tidewell {

std::vector<StatFloatProperty*> AirBookStats::GetProperties() { return {&TripleShootChance, &AttackSpeedModifler, &LightningChanceModifler, &LightningDamageModifler, &AirHitChance, &AirHitPower, &AdditiveDodgeChance}; }

// The properties are plain values, so the copy is deep.
std::unique_ptr<BattleMagicBook> AirBookStats::Clone() const { return std::make_unique<AirBookStats>(*this); }

}  // namespace Tidewell
