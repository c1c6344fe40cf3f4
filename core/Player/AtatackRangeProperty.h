#pragma once
// The attack range (world units around the hero): a property type of its own because its upgrades are
// announced to the battle, which redraws the range circle. Stored exactly as its base; a copy starts with
// no listeners of its own, so nothing upgraded later reaches the listeners of the record it came from.
#include "core/Player/StatFloatProperty.h"
#include "platform/engine/Event.h"

namespace Tidewell {

struct AtatackRangeProperty : StatFloatProperty {
    Engine::Event<> OnUpgrade;

    AtatackRangeProperty() = default;
    AtatackRangeProperty(const AtatackRangeProperty& other) : StatFloatProperty(other) {}
    AtatackRangeProperty& operator=(const AtatackRangeProperty& other) {
        StatFloatProperty::operator=(other);
        return *this;
    }

    void Upgrade() override;
    void BattleUpgrade() override;
    AtatackRangeProperty Clone() const { return *this; }
};

}  // namespace Tidewell
