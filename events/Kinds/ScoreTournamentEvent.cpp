#include "events/Kinds/ScoreTournamentEvent.h"

#include "board/Game.h"

namespace Tidewell::Events {

bool ScoreTournamentEvent::ProcessLevelComplete(Game::Game& game, Player& player) {
    const std::shared_ptr<Game::LevelResult>& result = game.LevelResult;
    if (result != nullptr && !_scoredResult.expired() && _scoredResult.lock() == result) LastLevelScore = 0;
    const int points = LastLevelScore;
    const bool counted = BaseRankedEvent::ProcessLevelComplete(game, player);
    // The base clears the points once it counted them; the lobby's button still shows them after the win.
    if (counted) {
        LastLevelScore = points;
        _scoredResult = result;
    }
    return counted;
}

}  // namespace Tidewell::Events
