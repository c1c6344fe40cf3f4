/*
 * Turns the stars of a won level into tournament points, in two steps: the start of the game notes
 * the best stars so far, and the win is measured against them before the ranked base counts the
 * score through LastLevelScore.
 */
#include "events/StarTournamentEvent.h"

#include "board/Game.h"
#include "core/Levels/Level.h"

namespace Tidewell::Events {

bool StarTournamentEvent::ProcessGameStart(Game::Game& game) {
    _bestStarsAtStart = 0;
    if (game.LevelData != nullptr) {
        const auto found = GetPlayer().CompletedLevels.find(game.LevelData->Id);
        if (found != GetPlayer().CompletedLevels.end()) _bestStarsAtStart = found->second;
    }
    return BaseRankedEvent::ProcessGameStart(game);
}

bool StarTournamentEvent::ProcessLevelComplete(Game::Game& game, Player& player) {
    const std::shared_ptr<Game::LevelResult>& result = game.LevelResult;
    // The weak pointer does not keep an old result alive, and once expired it cannot match a new
    // one.
    const bool scoredBefore = result != nullptr && !_scoredResult.expired() && _scoredResult.lock() == result;
    int points = 0;
    if (result != nullptr && !scoredBefore && game.LevelData != nullptr) {
        const int stars = result->Stars;
        const bool replay = game.Replay && player.CompletedLevels.contains(game.LevelData->Id);
        // A replay that raises 1 star to 3 pays 2, or 4 on a hard level; a replay that falls short
        // of the best pays 0.
        points = !replay ? stars : (_bestStarsAtStart >= stars ? 0 : stars - _bestStarsAtStart);
        if (points < 0) points = 0;
        _scoredResult = result;
    }
    const int score = game.LevelData != nullptr && game.LevelData->Hard ? points * 2 : points;
    LastLevelScore = score;
    // The base clears the points once it counted them; the lobby's button still shows them after the win.
    const bool counted = BaseRankedEvent::ProcessLevelComplete(game, player);
    if (counted) LastLevelScore = score;
    return counted;
}

}  // namespace Tidewell::Events
