#pragma once
// Grants a location's reward (unlocking the next location, or finishing the map: location id -1): hard
// currency, unlimited lives added to the time left, one booster per entry; then the panels' updates, two
// analytics events per part (one per booster) and the save. No reward: nothing. The lives panel shows the
// unlimited time on its own next refresh.
#include <memory>

#include "core/Meta/LocationUnlockReward.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class TakeLocationRewardCommand {
public:
    // The reward's source in the transaction reports.
    static constexpr int TallybirdRef = 3;
    static constexpr const char* Reference = "location_reward";

    INJECT(TakeLocationRewardCommand(Player& player, const ApplicationSettings& settings,
                                     Tallybird::TallybirdEvents& tallybird,
                                     std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                                     std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                                     std::shared_ptr<PlayerHealthUpdateSignal> playerHealthUpdateSignal,
                                     std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
                                     TWSAnalytics::TWSAnalyticsEvents& analytics))
        : _player(player), _settings(settings), _tallybird(tallybird),
          _savePlayerProfileSignal(std::move(savePlayerProfileSignal)),
          _hardCurrencyUpdateSignal(std::move(hardCurrencyUpdateSignal)),
          _playerHealthUpdateSignal(std::move(playerHealthUpdateSignal)),
          _playerBoostersUpdateSignal(std::move(playerBoostersUpdateSignal)), _analytics(analytics) {}

    void Execute(const std::shared_ptr<const LocationUnlockReward>& reward, int locationId);

private:
    void Report(int type, const std::string& currency, int amount, int locationId);

    Player& _player;
    const ApplicationSettings& _settings;
    Tallybird::TallybirdEvents& _tallybird;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<PlayerHealthUpdateSignal> _playerHealthUpdateSignal;
    std::shared_ptr<PlayerBoostersUpdateSignal> _playerBoostersUpdateSignal;
    TWSAnalytics::TWSAnalyticsEvents& _analytics;
};

}  // namespace Tidewell::Meta
