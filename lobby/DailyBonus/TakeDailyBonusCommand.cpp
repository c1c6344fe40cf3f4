/*
 * Copies what it needs into locals, lets the streak move on, then pays out the reward part by
 * part. Within each part the profile changes first, so that the signals and reports that follow
 * describe the new state. The save fires last, so one write covers the whole take.
 */
#include "lobby/DailyBonus/TakeDailyBonusCommand.h"

#include <cstddef>

#include "lobby/DailyBonus/BoosterGroups.h"
#include "lobby/DailyBonus/DailyBonusReports.h"

namespace Tidewell::Meta {

void TakeDailyBonusCommand::Execute() {
    const DailyBonus* bag = _player.GetDailyBonuses();
    if (bag == nullptr || bag->Rewards.empty()) return;
    const int day = _player.DailyBonusCurrentDay;
    // With seven rewards, days 0 to 6 pass; 7 or a negative day leaves before anything is changed.
    if (day < 0 || static_cast<std::size_t>(day) >= bag->Rewards.size()) return;
    // The settings outlive the take; the bag is read before the streak moves on to the next one.
    const DailyBonus::Reward& reward = bag->Rewards[static_cast<std::size_t>(day)];
    const int bagId = bag->Id;
    const auto groups = GroupBoosters(reward.BoostersTypes());

    _player.TakeDailyBonus();
    DailyBonusReports reports(_player, _tallybird, _analytics);
    if (reward.HardCurrency > 0) {
        _player.AccrueHardCurrency(reward.HardCurrency);
        _hardCurrencyUpdateSignal->Fire(_player.HardCurrency());
        reports.HardCurrency(reward.HardCurrency, DailyBonusReports::DailyBonusRef, bagId, Reference);
    }
    if (reward.InfinityLives > 0) {
        _player.SetInfinityLivesTime(_player.InfinityLivesTime() + reward.InfinityLives);
        reports.InfinityLives(reward.InfinityLives, DailyBonusReports::DailyBonusRef, bagId, Reference);
    }
    // A type listed twice is accrued twice, one at a time; the signals wait for the next loop,
    // when the amounts are final.
    for (Game::BoosterType type : reward.BoostersTypes()) _player.AccrueBoosters(type, 1);
    for (const auto& [type, count] : groups) {
        _playerBoostersUpdateSignal->Fire(type, _player.GetBoostersAmount(type));
        reports.Boosters(type, count, DailyBonusReports::DailyBonusRef, _player.DailyBonusCurrentDay, Reference);
    }
    _player.DailyBonusCurentPoints += 1;
    _savePlayerProfileSignal->Fire();
}

}  // namespace Tidewell::Meta
