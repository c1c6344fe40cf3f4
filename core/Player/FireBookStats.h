/*
 * Holds the numbers of one school's book, some as upgradable properties and some as plain floats.
 * The same members serve the game and the stored profile, through Fields.
 */
#pragma once
// The fire book: burning, the fire shield and explosions.
#include "core/Player/BattleMagicBook.h"
#include "core/Player/StatFloatProperty.h"
#include "platform/json/Fields.h"

namespace Tidewell {

struct FireBookStats : BattleMagicBook {
    StatFloatProperty Arson;
    float ArsonTickPerSecond = 0;
    StatFloatProperty FireResist;
    StatFloatProperty FireShieldtValue;
    float FireShieldTickPerSecond = 0;
    float FireShieldRadius = 0;
    StatFloatProperty ExplosinChance;
    StatFloatProperty ExplosinRange;
    StatFloatProperty ExplosinPower;

    // A stored book slot finds its way back to this book by Type, so it must name the right
    // school.
    FireBookStats() { Type = MagicSchool::Fire; }

    // The pointers lead into this object, so they are valid only while it lives.
    std::vector<StatFloatProperty*> GetProperties() override;
    std::unique_ptr<BattleMagicBook> Clone() const override;

    // The members of the kind first, then those of the base.
    template <class JsonVisitor>
    void Fields(JsonVisitor& jsonVisitor) {
        // Keys must keep this spelling: a renamed one would no longer match the profiles already
        // stored.
        jsonVisitor("Arson", Arson);
        jsonVisitor("ArsonTickPerSecond", ArsonTickPerSecond);
        jsonVisitor("FireResist", FireResist);
        jsonVisitor("FireShieldtValue", FireShieldtValue);
        jsonVisitor("FireShieldTickPerSecond", FireShieldTickPerSecond);
        jsonVisitor("FireShieldRadius", FireShieldRadius);
        jsonVisitor("ExplosinChance", ExplosinChance);
        jsonVisitor("ExplosinRange", ExplosinRange);
        jsonVisitor("ExplosinPower", ExplosinPower);
        BattleMagicBook::Fields(jsonVisitor);
    }
};

}  // namespace Tidewell
