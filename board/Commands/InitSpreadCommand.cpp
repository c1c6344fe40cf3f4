/*
 * Tests the cell's Floor, not its Element, and stops at the first Spread; without one the flag
 * stays as it was.
 */
#include "board/Commands/InitSpreadCommand.h"

#include "board/Elements/Pieces/Spread.h"

namespace Tidewell::Game {

void InitSpreadCommand::Execute() {
    for (const auto& slot : *_game.Field) {
        if (!slot || dynamic_cast<const Spread*>(slot->Floor.get()) == nullptr) continue;
        _game.ContainsSpreadMechanics = true;
        return;
    }
}

}  // namespace Tidewell::Game
