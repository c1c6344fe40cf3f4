#pragma once
// Grants the welcome-back bonus: the settings' unlimited lives added to the time left (full lives when none
// ran), the bonus marked as taken for this run, the save, then one report to each analytics client. It
// grants whenever it runs: the rule (Player::WelcomeBackBonusExists) is asked before the window is shown.
#include <memory>

#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Settings/ApplicationSettings.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class TakeWelcomeBonusCommand {
public:
    // The bonus's source in the transaction reports.
    static constexpr int TallybirdRef = 15;
    static constexpr const char* Reference = "welcome_back_reward";

    INJECT(TakeWelcomeBonusCommand(Player& player, Tallybird::TallybirdEvents& tallybird,
                                   const ApplicationSettings& settings,
                                   std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                                   TWSAnalytics::TWSAnalyticsEvents& analytics))
        : _player(player), _tallybird(tallybird), _settings(settings),
          _savePlayerProfileSignal(std::move(savePlayerProfileSignal)), _analytics(analytics) {}

    void Execute();

private:
    Player& _player;
    Tallybird::TallybirdEvents& _tallybird;
    const ApplicationSettings& _settings;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    TWSAnalytics::TWSAnalyticsEvents& _analytics;
};

}  // namespace Tidewell::Meta
