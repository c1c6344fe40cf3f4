#pragma once
// The transaction reports of the daily-bonus grants: one Tallybird event (the player receives) and one TWS
// "reward" event per reward part.
#include <string>

#include "core/Player/Player.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"

namespace Tidewell::Meta {

class DailyBonusReports {
public:
    // Tallybird's codes of the reward parts and of the two sources.
    static constexpr int HardCurrencyType = 20;
    static constexpr int InfinityLivesType = 90;
    static constexpr int DailyBonusRef = 9;
    static constexpr int AdditionalRewardRef = 17;

    DailyBonusReports(const Player& player, Tallybird::TallybirdEvents& tallybird,
                      TWSAnalytics::TWSAnalyticsEvents& analytics)
        : _player(player), _tallybird(tallybird), _analytics(analytics) {}

    void HardCurrency(int amount, int ref, int refId, const std::string& reference);
    void InfinityLives(int seconds, int ref, int refId, const std::string& reference);
    void Boosters(Game::BoosterType type, int count, int ref, int refId, const std::string& reference);

private:
    void Report(int type, const std::string& currency, int amount, int ref, int refId, const std::string& reference);

    const Player& _player;
    Tallybird::TallybirdEvents& _tallybird;
    TWSAnalytics::TWSAnalyticsEvents& _analytics;
};

}  // namespace Tidewell::Meta
