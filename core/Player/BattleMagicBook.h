#pragma once
// The part every book of magic shares: whether it sits in a book slot or the battle slot, and its school.
#include "core/Player/MagicSchool.h"
#include "core/Player/StatFloatProperty.h"
#include "platform/json/Fields.h"

#include <memory>
#include <vector>

namespace Tidewell {

struct BattleMagicBook {
    bool IsActive = false;
    bool InBattleSlot = false;
    MagicSchool Type = MagicSchool::Fire;

    BattleMagicBook() = default;
    BattleMagicBook(const BattleMagicBook&) = default;
    BattleMagicBook& operator=(const BattleMagicBook&) = default;
    virtual ~BattleMagicBook() = default;

    // The properties the upgrade windows show, in their order.
    virtual std::vector<StatFloatProperty*> GetProperties() { return {}; }
    // A deep copy of the book of its own kind; none for the bare base.
    virtual std::unique_ptr<BattleMagicBook> Clone() const { return nullptr; }

    JSON_FIELDS(IsActive, InBattleSlot, Type)
};

}  // namespace Tidewell
