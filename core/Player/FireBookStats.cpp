#include "core/Player/FireBookStats.h"

namespace Tidewell {

std::vector<StatFloatProperty*> FireBookStats::GetProperties() { return {&Arson, &FireShieldtValue, &ExplosinChance, &ExplosinRange, &ExplosinPower}; }

// The properties are plain values, so the copy is deep.
std::unique_ptr<BattleMagicBook> FireBookStats::Clone() const { return std::make_unique<FireBookStats>(*this); }

}  // namespace Tidewell
