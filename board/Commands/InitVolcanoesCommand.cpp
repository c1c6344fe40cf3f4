/*
 * The first volcano lying directly in a slot ends the scan; a level without one leaves both flags
 * as they were.
 */
#include "board/Commands/InitVolcanoesCommand.h"

#include "board/Elements/Pieces/Volcano.h"

namespace Tidewell::Game {

void InitVolcanoesCommand::Execute() {
    for (const auto& slot : *_game.Field) {
        if (!slot || dynamic_cast<const Volcano*>(slot->Element.get()) == nullptr) continue;
        _game.ContainsVolcanoMechanics = true;
        _game.VolcanoesOn = false;
        return;
    }
}

}  // namespace Tidewell::Game
