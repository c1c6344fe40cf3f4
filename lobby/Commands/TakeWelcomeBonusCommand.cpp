/*
 * Extends the player's unlimited-lives time by a configured bonus, marks the bonus as taken and
 * saves, then reports the grant to two analytics clients.
 */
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
    // With 2147483000 seconds left and a bonus of 1000, the 64-bit sum 2147484000 is cut to
    // 2147483647 instead of overflowing int.
    _player.SetInfinityLivesTime(static_cast<int>(std::min<std::int64_t>(extended, std::numeric_limits<int>::max())));
    _player.TakeWelcomeBackBonus();
    // Fired after both changes, so one save covers the time and the taken mark.
    _savePlayerProfileSignal->Fire();

    _tallybird.PushEvent(
        Tallybird::TransactionEvent::Received(_player.Level, _player.Cohort, InfinityLivesType, seconds, TallybirdRef));
    _analytics.PushEvent(TWSAnalytics::TransactionEvent::Reward(seconds, "BOOSTER_UNLIMITED_LIVES", Reference));
}

}  // namespace Tidewell::Meta
