#pragma once
// Records a lost level: the loss counts towards the next offer, goes to the analytics and attribution
// services (with the extra moves bought in vain), then LevelLoseSignal opens the lose window and the
// profile is saved. The board never comes to rest again.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Settings/GameSettings.h"
#include "online/AppsFlyer/AppsFlyerEventLogger.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class LoseLevelCommand {
public:
    INJECT(LoseLevelCommand(Game& game, Player& player, const GameSettings& gameSettings,
                            Inject::Optional<Tallybird::TallybirdEvents> tallybird,
                            Inject::Optional<TWSAnalytics::TWSAnalyticsEvents> analytics,
                            EventLogger::AppsFlyerEventLogger* attribution,
                            std::shared_ptr<LevelLoseSignal> levelLoseSignal,
                            std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal))
        : _game(game), _player(player), _gameSettings(gameSettings), _tallybird(std::move(tallybird)),
          _analytics(std::move(analytics)), _attribution(attribution), _levelLoseSignal(std::move(levelLoseSignal)),
          _savePlayerProfileSignal(std::move(savePlayerProfileSignal)) {}

    void Execute();

private:
    Game& _game;
    Player& _player;
    const GameSettings& _gameSettings;
    Inject::Optional<Tallybird::TallybirdEvents> _tallybird;
    Inject::Optional<TWSAnalytics::TWSAnalyticsEvents> _analytics;
    EventLogger::AppsFlyerEventLogger* _attribution;
    std::shared_ptr<LevelLoseSignal> _levelLoseSignal;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
};

}  // namespace Tidewell::Game
