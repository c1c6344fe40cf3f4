#pragma once
// Grants the additional reward of the threshold the points stand at (the first equal threshold): hard
// currency, unlimited lives added to the time left, the boosters per type, each part with its two reports,
// then the coin panels' update. Points at or above the highest threshold start again from 0; then the save.
// A threshold without its reward stops before any of it, the points and the save included.
#include <memory>

#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class TakeAdditionalDailyBonusCommand {
public:
    static constexpr const char* Reference = "daily_bonus_additional_reward";

    INJECT(TakeAdditionalDailyBonusCommand(Player& player, const ApplicationSettings& settings,
                                           Tallybird::TallybirdEvents& tallybird,
                                           std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                                           std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                                           std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
                                           TWSAnalytics::TWSAnalyticsEvents& analytics))
        : _player(player), _settings(settings), _tallybird(tallybird),
          _savePlayerProfileSignal(std::move(savePlayerProfileSignal)),
          _hardCurrencyUpdateSignal(std::move(hardCurrencyUpdateSignal)),
          _playerBoostersUpdateSignal(std::move(playerBoostersUpdateSignal)), _analytics(analytics) {}

    void Execute();

private:
    Player& _player;
    const ApplicationSettings& _settings;
    Tallybird::TallybirdEvents& _tallybird;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<PlayerBoostersUpdateSignal> _playerBoostersUpdateSignal;
    TWSAnalytics::TWSAnalyticsEvents& _analytics;
};

}  // namespace Tidewell::Meta
