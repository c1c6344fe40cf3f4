/*
 * Looks the threshold up again from the player's points instead of being told which reward was
 * shown, so the points must not change between opening the reward window and submitting it. The
 * grants change the player first and then report and signal, and the save comes last to include
 * them all.
 */
#include "lobby/DailyBonus/TakeAdditionalDailyBonusCommand.h"

#include <algorithm>

#include "lobby/DailyBonus/BoosterGroups.h"
#include "lobby/DailyBonus/DailyBonusReports.h"

namespace Tidewell::Meta {

void TakeAdditionalDailyBonusCommand::Execute() {
    const auto& points = _settings.DailyBonusesAdditionalPoints;
    const auto& extraRewards = _settings.DailyBonusesAdditionals;
    const auto threshold = std::find(points.begin(), points.end(), _player.DailyBonusCurentPoints);
    if (threshold != points.end()) {
        const auto index = threshold - points.begin();
        if (index >= static_cast<std::ptrdiff_t>(extraRewards.size())) return;
        const DailyBonus::Reward& reward = extraRewards[static_cast<std::size_t>(index)];
        const int refId = static_cast<int>(index);
        const auto groups = GroupBoosters(reward.BoostersTypes());
        DailyBonusReports reports(_player, _tallybird, _analytics);
        if (reward.HardCurrency > 0) {
            _player.AccrueHardCurrency(reward.HardCurrency);
            reports.HardCurrency(reward.HardCurrency, DailyBonusReports::AdditionalRewardRef, refId, Reference);
        }
        if (reward.InfinityLives > 0) {
            // Adds to the remaining time instead of replacing it: 600 left plus a reward of 3600
            // gives 4200.
            _player.SetInfinityLivesTime(_player.InfinityLivesTime() + reward.InfinityLives);
            reports.InfinityLives(reward.InfinityLives, DailyBonusReports::AdditionalRewardRef, refId, Reference);
        }
        for (const auto& [type, count] : groups) {
            _player.AccrueBoosters(type, count);
            // The signal carries the new total of that type, while the report carries just the
            // amount granted.
            _playerBoostersUpdateSignal->Fire(type, _player.GetBoostersAmount(type));
            reports.Boosters(type, count, DailyBonusReports::AdditionalRewardRef, refId, Reference);
        }
        if (reward.HardCurrency > 0) _hardCurrencyUpdateSignal->Fire(_player.HardCurrency());
    }
    // This runs without a match too. With thresholds 5, 10 and 20, 5 points stay at 5, 20 are
    // rewarded and reset, and 23 are reset with no reward. The empty check comes first because
    // max_element would return end, which can't be dereferenced.
    if (!points.empty() && _player.DailyBonusCurentPoints >= *std::max_element(points.begin(), points.end()))
        _player.DailyBonusCurentPoints = 0;
    _savePlayerProfileSignal->Fire();
}

}  // namespace Tidewell::Meta
