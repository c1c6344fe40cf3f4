/*
 * Scans the cells and stops at the first destroyer; with none found the flag is left untouched.
 */
#include "board/Commands/InitDestroyerCommand.h"

#include "board/Elements/Pieces/Destroyer.h"

namespace Tidewell::Game {

void InitDestroyerCommand::Execute() {
    for (const auto& slot : *_game.Field) {
        if (!slot || dynamic_cast<const Destroyer*>(slot->Element.get()) == nullptr) continue;
        _game.ContainsDestroyerMechanics = true;
        return;
    }
}

}  // namespace Tidewell::Game
