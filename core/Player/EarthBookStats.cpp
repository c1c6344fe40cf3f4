#include "core/Player/EarthBookStats.h"

namespace Tidewell {

std::vector<StatFloatProperty*> EarthBookStats::GetProperties() { return {&WaweDamageKoeff, &ArmorPercentage, &StunTime, &Deceleration, &Thorns}; }

// The properties are plain values, so the copy is deep.
std::unique_ptr<BattleMagicBook> EarthBookStats::Clone() const { return std::make_unique<EarthBookStats>(*this); }

}  // namespace Tidewell
