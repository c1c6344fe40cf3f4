/*
 * Tells each service about the loss, skipping those not present, and ends with two signals. The
 * loss counter is raised first and the save is asked for last, so the new count is in place by
 * then. Extra moves bought during the level are summed from the shop packs by attempt.
 */
#include "level/Commands/LoseLevelCommand.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "online/TWSAnalytics/LevelLoseEvent.h"
#include "online/TWSAnalytics/TransactionEvent.h"
#include "online/Tallybird/GameStageEvent.h"
#include "online/Tallybird/TallybirdUtils.h"

namespace Tidewell::Game {

void LoseLevelCommand::Execute() {
    _game.Animate(false);  // never released: the board stays busy for the rest of the scene
    _player.LoseBeforeBuyOffer += 1;
    const Level& level = *_game.LevelData;
    if (_tallybird != nullptr) {
        Tallybird::GameStageEvent event(Tallybird::GameStageEvent::Stage::Fail);
        event.LevelId = level.Id;
        event.LevelTime = level.Data.System.Time;
        event.Cohort = _game.LevelPattern;
        event.AbTest = level.Cohort;
        event.Boosters = Tallybird::TallybirdUtils::PrepareBoosters(_game.UsedBoosters, _game.NumOfMovesPurchases);
        _tallybird->PushEvent(event);
    }
    if (_analytics != nullptr) {
        TWSAnalytics::LevelLoseEvent event;
        event.EventSubType = "regular_lose";
        event.LevelId = level.Id;
        event.LevelPattern = _game.LevelPattern;
        _analytics->PushEvent(event);
    }
    const auto& packs = _gameSettings.MovesShopItemsByAttempt;
    // Without purchases or packs there is no transaction; the check for packs also keeps
    // packs.size() - 1 below from wrapping.
    if (_game.NumOfMovesPurchases > 0 && !packs.empty()) {
        int moves = 0;
        // Attempts past the end of the list reuse the last pack: with packs of 5 and 10 moves,
        // three purchases give 5 + 10 + 10 = 25, sent as -25.
        for (int i = 1; i <= _game.NumOfMovesPurchases; ++i)
            moves += packs[std::min<std::size_t>(static_cast<std::size_t>(i - 1), packs.size() - 1)].Moves;
        if (_analytics != nullptr) {
            TWSAnalytics::TransactionEvent event;
            event.EventSubType = "level_lose_extra_moves";
            event.Amount = -moves;
            event.Currency = "MOVES";
            _analytics->PushEvent(event);
        }
    }
    if (_attribution != nullptr) _attribution->LogLevelWintare(level.Id, false, false);
    _levelLoseSignal->Fire();
    _savePlayerProfileSignal->Fire();
}

}  // namespace Tidewell::Game
