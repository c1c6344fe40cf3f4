/*
 * One Strip floor settles the answer, so the scan ends there; null field entries are skipped
 * before their floor is read.
 */
#include "board/Commands/InitStripCommand.h"

#include "board/Elements/Floors/Strip.h"

namespace Tidewell::Game {

void InitStripCommand::Execute() {
    for (const auto& slot : *_game.Field) {
        if (!slot || dynamic_cast<const Strip*>(slot->Floor.get()) == nullptr) continue;
        _game.ContainsStripMechanics = true;
        return;
    }
}

}  // namespace Tidewell::Game
