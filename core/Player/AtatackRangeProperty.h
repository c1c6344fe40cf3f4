#pragma once
// The attack range (world units around the hero): a property type of its own because its upgrades are
// announced to the battle, which redraws the range circle. Stored exactly as its base.
#include "core/Player/StatFloatProperty.h"

namespace Tidewell {

struct AtatackRangeProperty : StatFloatProperty {};

}  // namespace Tidewell
