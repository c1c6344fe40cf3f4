/*
 * Flips the level of each chest on the chest cells in place, then schedules the finish signal.
 */
#include "board/Obstacles/SwitchChestsCommand.h"

#include "board/Elements/Pieces/Chest.h"

namespace Tidewell::Game {

void SwitchChestsCommand::Execute() {
    for (const auto& slot : _game.ChestsSlots) {
        auto* chest = slot ? dynamic_cast<Chest*>(slot->Element.get()) : nullptr;
        if (chest == nullptr) continue;
        // Any level other than 1 becomes 1, so two calls bring an open chest back to open.
        chest->Level = chest->Level == 1 ? 2 : 1;
    }
    _life.AfterPhysicsStep(_routineRunner, [finish = _switchFinish] { finish->Fire(); });
}

}  // namespace Tidewell::Game
