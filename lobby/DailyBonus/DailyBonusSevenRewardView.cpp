/*
 * Cuts a mixed reward into parts of a single kind and deals them over two slots. One lambda does
 * the dealing with a cursor that starts at the first slot and, once anything is placed, stays on
 * the second.
 */
#include "lobby/DailyBonus/DailyBonusSevenRewardView.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "lobby/DailyBonus/BoosterGroups.h"
#include "platform/engine/Node.h"
#include "platform/json/Enum.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<DailyBonusSevenRewardView> registration;

std::string NameOf(Game::BoosterType type) { return std::string(Json::NameOf(type)); }
}  // namespace

void DailyBonusSevenRewardView::Initialize(int day, const DailyBonus::Reward& reward, bool isToday, bool isPast) {
    SetDayText(day);
    _rewardViews.clear();
    DailyBonusBoosterView* slot = &*_booster;
    bool secondFilled = false;
    auto fill = [&](const DailyBonus::Reward& part) {
        slot->Initialize(part);
        // A third part initializes the second slot again, and this check keeps its view from being
        // listed twice. Coins, lives and one booster type give three fills but two entries, and
        // the second slot ends up showing the booster.
        if (std::find(_rewardViews.begin(), _rewardViews.end(), slot) == _rewardViews.end())
            _rewardViews.push_back(slot);
        if (slot == &*_secondBooster) secondFilled = true;
        slot = &*_secondBooster;
    };
    if (reward.HardCurrency > 0) {
        DailyBonus::Reward part;
        part.HardCurrency = reward.HardCurrency;
        fill(part);
    }
    if (reward.InfinityLives > 0) {
        DailyBonus::Reward part;
        part.InfinityLives = reward.InfinityLives;
        fill(part);
    }
    const auto groups = GroupBoosters(reward.BoostersTypes());
    // The cursor still being on the first slot means there were no coins or lives. A lone type
    // with count 3 then shows 1 and 2; the minimum of 2 ensures that the remainder is never empty.
    if (slot == &*_booster && groups.size() == 1 && groups.front().second >= 2) {
        const std::string name = NameOf(groups.front().first);
        DailyBonus::Reward first;
        first.Boosters = {name};
        fill(first);
        DailyBonus::Reward rest;
        rest.Boosters.assign(static_cast<std::size_t>(groups.front().second - 1), name);
        fill(rest);
    } else {
        for (const auto& [type, count] : groups) {
            DailyBonus::Reward part;
            part.Boosters.assign(static_cast<std::size_t>(count), NameOf(type));
            fill(part);
        }
    }
    // The first slot stays visible even for an empty reward, when no fill has run and the view
    // list is empty.
    _booster->GetNode().SetActive(true);
    _secondBooster->GetNode().SetActive(secondFilled);
    // Today wins if both flags are set, unlike in the base card, which applies both looks.
    if (isToday) ShowToday();
    else if (isPast) ShowPastImages();
}

}  // namespace Tidewell::Meta
