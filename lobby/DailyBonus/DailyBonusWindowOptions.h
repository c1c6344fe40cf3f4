#pragma once
// What the daily-bonus window shows: the bag (Player::GetDailyBonuses) and today's card
// (Player::DailyBonusCurrentDay), since the take grants from the player's state.
#include "core/Settings/DailyBonus.h"
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Meta {

class DailyBonusWindowOptions : public WindowOptions {
public:
    DailyBonus DailyBonuses;
    int CurrentDay = 0;
};

}  // namespace Tidewell::Meta
