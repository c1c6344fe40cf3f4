#pragma once
// The part every book of magic shares: whether it sits in a book slot or the battle slot, and its school.
#include "platform/json/Fields.h"
#include "core/Player/MagicSchool.h"

namespace Tidewell {

struct BattleMagicBook {
    bool IsActive = false;
    bool InBattleSlot = false;
    MagicSchool Type = MagicSchool::Fire;

    JSON_FIELDS(IsActive, InBattleSlot, Type)
};

}  // namespace Tidewell
