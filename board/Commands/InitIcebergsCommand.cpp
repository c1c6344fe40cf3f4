/*
 * Walks the whole field without stopping at the first match, since every iceberg slot is appended;
 * a second run would append them again.
 */
#include "board/Commands/InitIcebergsCommand.h"

#include "board/Elements/Pieces/Iceberg.h"

namespace Tidewell::Game {

void InitIcebergsCommand::Execute() {
    for (const auto& slot : *_game.Field) {
        if (!slot || dynamic_cast<const Iceberg*>(slot->Element.get()) == nullptr) continue;
        _game.ContainsIcebergMechanics = true;
        _game.IcebergSlots.push_back(slot);
    }
}

}  // namespace Tidewell::Game
