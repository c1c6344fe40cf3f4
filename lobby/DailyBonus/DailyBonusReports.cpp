/*
 * Gives each granted reward part two identities, a numeric code for Tallybird and a currency
 * string for TWS, and pushes one event to each service through the shared Report.
 */
#include "lobby/DailyBonus/DailyBonusReports.h"

#include "online/TWSAnalytics/TWSAnalyticsUtils.h"
#include "online/TWSAnalytics/TransactionEvent.h"
#include "online/Tallybird/TallybirdUtils.h"
#include "online/Tallybird/TransactionEvent.h"

namespace Tidewell::Meta {

void DailyBonusReports::HardCurrency(int amount, int ref, int refId, const std::string& reference) {
    Report(HardCurrencyType, "HARD", amount, ref, refId, reference);
}

// The amount reported for lives is a duration in seconds, not a number of lives.
void DailyBonusReports::InfinityLives(int seconds, int ref, int refId, const std::string& reference) {
    Report(InfinityLivesType, "BOOSTER_UNLIMITED_LIVES", seconds, ref, refId, reference);
}

void DailyBonusReports::Boosters(Game::BoosterType type, int count, int ref, int refId, const std::string& reference) {
    Report(Tallybird::TallybirdUtils::ConvertBoosterType(type),
           TWSAnalytics::TWSAnalyticsUtils::ConvertBoosterTypeCurrency(type), count, ref, refId, reference);
}

void DailyBonusReports::Report(int type, const std::string& currency, int amount, int ref, int refId,
                               const std::string& reference) {
    // Level and cohort are read from the player at the moment of the call. The numeric ref and
    // refId go to Tallybird alone and the text reference to TWS alone: 50 coins become type 20
    // with amount 50 in the first event, and 50 of "HARD" in the second.
    _tallybird.PushEvent(
        Tallybird::TransactionEvent::Received(_player.Level, _player.Cohort, type, amount, ref, refId));
    _analytics.PushEvent(TWSAnalytics::TransactionEvent::Reward(amount, currency, reference));
}

}  // namespace Tidewell::Meta
