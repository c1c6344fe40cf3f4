#pragma once
// The seventh day's card, with two reward slots: hard currency, then unlimited lives, then each booster
// type fill the next free slot; the second slot takes every part after the first, so it shows the last of
// them. A single booster type of two or more is split: one booster in the first slot, the rest in the
// second. A past seventh card takes its past pictures without dimming.
// Settings (layout data): those of DailyBonusDayCardView, and _secondBooster (hidden unless filled).
#include "lobby/DailyBonus/DailyBonusDayCardView.h"

namespace Tidewell::Meta {

class DailyBonusSevenRewardView : public DailyBonusDayCardView {
public:
    void Initialize(int day, const DailyBonus::Reward& reward, bool isToday, bool isPast) override;

    DailyBonusBoosterView& SecondBooster() const { return *_secondBooster; }

    JSON_FIELDS_DERIVED(DailyBonusDayCardView, _secondBooster)

private:
    UI::LayoutMember<DailyBonusBoosterView> _secondBooster;
};

}  // namespace Tidewell::Meta
