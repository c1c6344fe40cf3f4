/*
 * Holds the air school's upgradable values on top of the shared book state. Fields passes both to
 * a JSON visitor, GetProperties hands out pointers for display, and Clone copies the book through
 * a base pointer.
 */
#pragma once
// The air book: triple shots, lightning, air hits and dodging.
#include "core/Player/BattleMagicBook.h"
#include "core/Player/StatFloatProperty.h"
#include "platform/json/Fields.h"

namespace Tidewell {

struct AirBookStats : BattleMagicBook {
    StatFloatProperty TripleShootChance;
    StatFloatProperty AttackSpeedModifler;
    StatFloatProperty LightningChanceModifler;
    StatFloatProperty LightningDamageModifler;
    // A plain count, not a StatFloatProperty, so it cannot appear in the list from GetProperties.
    int LightningCountTarget = 0;
    StatFloatProperty AirHitChance;
    StatFloatProperty AirHitPower;
    StatFloatProperty AdditiveDodgeChance;
    StatFloatProperty AdditiveAirResist;
    StatFloatProperty RangeAttackRepelChance;

    // The base starts as Fire, so the school has to be set here.
    AirBookStats() { Type = MagicSchool::Air; }

    // The pointers lead into this object: they are valid only while it lives, and changes made
    // through them change this book.
    std::vector<StatFloatProperty*> GetProperties() override;
    std::unique_ptr<BattleMagicBook> Clone() const override;

    // The members of the kind first, then those of the base.
    template <class JsonVisitor>
    void Fields(JsonVisitor& jsonVisitor) {
        jsonVisitor("TripleShootChance", TripleShootChance);
        jsonVisitor("AttackSpeedModifler", AttackSpeedModifler);
        jsonVisitor("LightningChanceModifler", LightningChanceModifler);
        jsonVisitor("LightningDamageModifler", LightningDamageModifler);
        jsonVisitor("LightningCountTarget", LightningCountTarget);
        jsonVisitor("AirHitChance", AirHitChance);
        jsonVisitor("AirHitPower", AirHitPower);
        jsonVisitor("AdditiveDodgeChance", AdditiveDodgeChance);
        jsonVisitor("AdditiveAirResist", AdditiveAirResist);
        jsonVisitor("RangeAttackRepelChance", RangeAttackRepelChance);
        // Without this call IsActive, InBattleSlot and Type would not be visited.
        BattleMagicBook::Fields(jsonVisitor);
    }
};

}  // namespace Tidewell
