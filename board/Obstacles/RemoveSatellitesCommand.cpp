/*
 * Fires one removal for each satellite on the field and then the finish signal, all within the
 * same call. Execute does not test the levels itself; CheckActiveSatellites is the separate test
 * for that.
 */
#include "board/Obstacles/RemoveSatellitesCommand.h"

#include "board/Elements/Pieces/Satellite.h"
#include "board/Obstacles/ObstacleQueries.h"

namespace Tidewell::Game {

bool RemoveSatellitesCommand::CheckActiveSatellites(const Game& game) {
    return ObstacleQueries::AllAtLevelOne<Satellite>(*game.Field);
}

void RemoveSatellitesCommand::Execute() {
    // Taken first: each removal changes the board it walks.
    const auto satellites = ObstacleQueries::PiecesOf<Satellite>(*_game.Field);
    for (const auto& satellite : satellites) _removeElement->Fire(satellite, ObstacleQueries::Disappearance());
    _removingFinish->Fire();
}

}  // namespace Tidewell::Game
