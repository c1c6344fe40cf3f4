#pragma once
// Grants today's reward of the current bag: the streak advances, then hard currency, unlimited lives added
// to the time left and one booster per entry, each part with its panel update and its two reports
// (boosters: one update and one pair per type), one point on the points bar and the save. No free bag, an
// empty bag or no reward for the stored day: nothing at all.
#include <memory>

#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Signals/ProjectSignals.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class TakeDailyBonusCommand {
public:
    static constexpr const char* Reference = "daily_bonus_reward";

    INJECT(TakeDailyBonusCommand(Player& player, Tallybird::TallybirdEvents& tallybird,
                                 std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                                 std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                                 std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
                                 TWSAnalytics::TWSAnalyticsEvents& analytics))
        : _player(player), _tallybird(tallybird), _savePlayerProfileSignal(std::move(savePlayerProfileSignal)),
          _hardCurrencyUpdateSignal(std::move(hardCurrencyUpdateSignal)),
          _playerBoostersUpdateSignal(std::move(playerBoostersUpdateSignal)), _analytics(analytics) {}

    void Execute();

private:
    Player& _player;
    Tallybird::TallybirdEvents& _tallybird;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<PlayerBoostersUpdateSignal> _playerBoostersUpdateSignal;
    TWSAnalytics::TWSAnalyticsEvents& _analytics;
};

}  // namespace Tidewell::Meta
