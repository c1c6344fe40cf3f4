#pragma once
// The part every book of magic shares: whether it sits in a book slot or the battle slot, and its school.
#include "core/Player/MagicSchool.h"
#include "platform/json/Fields.h"

namespace Tidewell {

struct BattleMagicBook {
    bool IsActive = false;
    bool InBattleSlot = false;
    MagicSchool Type = MagicSchool::Fire;

    JSON_FIELDS(IsActive, InBattleSlot, Type)
};

}  // namespace Tidewell
