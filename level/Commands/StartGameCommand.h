#pragma once
// The level starts. An early level (1 to 30) is reported as started and remembered in the profile, so that
// leaving it unfinished can be reported as a loss.
#include <memory>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class StartGameCommand {
public:
    static constexpr int track_levels_min = 1;
    static constexpr int track_levels_max = 30;

    INJECT(StartGameCommand(Game& game, Player& player, Inject::Optional<TWSAnalytics::TWSAnalyticsEvents> analytics,
                            std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal))
        : _game(game), _player(player), _analytics(std::move(analytics)),
          _savePlayerProfileSignal(std::move(savePlayerProfileSignal)) {}

    void Execute();

private:
    Game& _game;
    Player& _player;
    Inject::Optional<TWSAnalytics::TWSAnalyticsEvents> _analytics;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
};

}  // namespace Tidewell::Game
