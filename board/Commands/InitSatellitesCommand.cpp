/*
 * Only the slot's own element is tested, and the first satellite ends the scan; without one,
 * neither flag is touched.
 */
#include "board/Commands/InitSatellitesCommand.h"

#include "board/Elements/Pieces/Satellite.h"

namespace Tidewell::Game {

void InitSatellitesCommand::Execute() {
    for (const auto& slot : *_game.Field) {
        if (!slot || dynamic_cast<const Satellite*>(slot->Element.get()) == nullptr) continue;
        _game.ContainsSatelliteMechanics = true;
        _game.SatellitesOn = false;
        return;
    }
}

}  // namespace Tidewell::Game
