/*
 * Pays out a reward in two passes: the first changes the player, the second fires the update
 * signals and reports each part. Because all grants come first, a listener that reads the player
 * during a signal sees the complete reward. The save is fired last, once for the whole reward.
 */
#include "lobby/Commands/TakeLocationRewardCommand.h"

#include "online/TWSAnalytics/TWSAnalyticsUtils.h"
#include "online/TWSAnalytics/TransactionEvent.h"
#include "online/Tallybird/TallybirdUtils.h"
#include "online/Tallybird/TransactionEvent.h"

namespace Tidewell::Meta {

namespace {

// Type codes for the Tallybird report; boosters get theirs from ConvertBoosterType.
constexpr int HardCurrencyType = 20;
constexpr int InfinityLivesType = 90;

}  // namespace

void TakeLocationRewardCommand::Execute(const std::shared_ptr<const LocationUnlockReward>& reward, int locationId) {
    if (!reward) return;
    const auto& boosters = reward->BoostersTypes();  // a name that is no booster stops here, before any grant
    if (reward->HardCurrency > 0) _player.AccrueHardCurrency(reward->HardCurrency);
    if (reward->InfinityLives > 0) _player.SetInfinityLivesTime(_player.InfinityLivesTime() + reward->InfinityLives);
    for (auto type : boosters) _player.AccrueBoosters(type, 1);

    if (reward->HardCurrency > 0) {
        _hardCurrencyUpdateSignal->Fire(_player.HardCurrency());
        Report(HardCurrencyType, "HARD", reward->HardCurrency, locationId);
    }
    if (reward->InfinityLives > 0)
        Report(InfinityLivesType, "BOOSTER_UNLIMITED_LIVES", reward->InfinityLives, locationId);
    // Repeats were all accrued above, so each signal carries the final amount: with 3 bombs held
    // and two more granted, both signals say 5.
    for (auto type : boosters) {
        _playerBoostersUpdateSignal->Fire(type, _player.GetBoostersAmount(type));
        Report(Tallybird::TallybirdUtils::ConvertBoosterType(type),
               TWSAnalytics::TWSAnalyticsUtils::ConvertBoosterTypeCurrency(type), 1, locationId);
    }
    _savePlayerProfileSignal->Fire();
}

// Sends one part to both analytics clients; only the Tallybird event carries the location id.
void TakeLocationRewardCommand::Report(int type, const std::string& currency, int amount, int locationId) {
    _tallybird.PushEvent(
        Tallybird::TransactionEvent::Received(_player.Level, _player.Cohort, type, amount, TallybirdRef, locationId));
    _analytics.PushEvent(TWSAnalytics::TransactionEvent::Reward(amount, currency, Reference));
}

}  // namespace Tidewell::Meta
