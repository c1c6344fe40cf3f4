#include "lobby/Commands/TakeWelcomeBonusCommand.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "online/TWSAnalytics/TransactionEvent.h"
#include "online/Tallybird/TransactionEvent.h"

namespace Tidewell::Meta {

namespace {

constexpr int InfinityLivesType = 90;

}  // namespace

void TakeWelcomeBonusCommand::Execute() {
    const int seconds = _settings.InfinityLivesTimeWelcomeBackBonus;
    // Time left and bonus both come from outside; their sum stops at the stored type's range.
    const std::int64_t extended = static_cast<std::int64_t>(_player.InfinityLivesTime()) + seconds;
    _player.SetInfinityLivesTime(static_cast<int>(std::min<std::int64_t>(extended, std::numeric_limits<int>::max())));
    _player.TakeWelcomeBackBonus();
    _savePlayerProfileSignal->Fire();

    Tallybird::TransactionEvent received;
    received.LevelId = _player.Level;
    received.Cohort = _player.Cohort;
    received.Debit = 1;
    received.Type = InfinityLivesType;
    received.Amount = seconds;
    received.Ref = TallybirdRef;
    _tallybird.PushEvent(received);
    TWSAnalytics::TransactionEvent transaction;
    transaction.EventSubType = "reward";
    transaction.Amount = seconds;
    transaction.Currency = "BOOSTER_UNLIMITED_LIVES";
    transaction.Reference = Reference;
    _analytics.PushEvent(transaction);
}

}  // namespace Tidewell::Meta
