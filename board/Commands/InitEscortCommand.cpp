/*
 * Scans the cells and stops at the first escort; with none found the flag is left untouched.
 */
#include "board/Commands/InitEscortCommand.h"

#include "board/Elements/Pieces/Escort.h"

namespace Tidewell::Game {

void InitEscortCommand::Execute() {
    for (const auto& slot : *_game.Field) {
        if (!slot || dynamic_cast<const Escort*>(slot->Element.get()) == nullptr) continue;
        _game.ContainsEscortMechanics = true;
        return;
    }
}

}  // namespace Tidewell::Game
