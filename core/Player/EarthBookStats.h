#pragma once
// The earth book: the area wave, armour, stun, slowing and thorns.
#include "core/Player/BattleMagicBook.h"
#include "core/Player/StatFloatProperty.h"
#include "platform/json/Fields.h"

namespace Tidewell {

struct EarthBookStats : BattleMagicBook {
    float WaweRange = 0;
    StatFloatProperty WaweDamageKoeff;
    StatFloatProperty ArmorPercentage;
    StatFloatProperty EarthMagicResist;
    StatFloatProperty StunTime;
    StatFloatProperty Deceleration;
    StatFloatProperty Thorns;

    EarthBookStats() { Type = MagicSchool::Earth; }

    std::vector<StatFloatProperty*> GetProperties() override;
    std::unique_ptr<BattleMagicBook> Clone() const override;

    // The members of the kind first, then those of the base.
    template <class JsonVisitor>
    void Fields(JsonVisitor& jsonVisitor) {
        jsonVisitor("WaweRange", WaweRange);
        jsonVisitor("WaweDamageKoeff", WaweDamageKoeff);
        jsonVisitor("ArmorPercentage", ArmorPercentage);
        jsonVisitor("EarthMagicResist", EarthMagicResist);
        jsonVisitor("StunTime", StunTime);
        jsonVisitor("Deceleration", Deceleration);
        jsonVisitor("Thorns", Thorns);
        BattleMagicBook::Fields(jsonVisitor);
    }
};

}  // namespace Tidewell
