/*
 * Runs the base upgrade before raising OnUpgrade, so listeners see the property already upgraded.
 */
#include "core/Player/AtatackRangeProperty.h"

namespace Tidewell {

void AtatackRangeProperty::Upgrade() {
    StatFloatProperty::Upgrade();
    OnUpgrade.Raise();
}

void AtatackRangeProperty::BattleUpgrade() {
    StatFloatProperty::BattleUpgrade();
    OnUpgrade.Raise();
}

}  // namespace Tidewell
