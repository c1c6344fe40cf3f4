/*
 * Appends to the chest list without clearing it, so a second run on the same game would record
 * each chest twice.
 */
#include "board/Commands/InitChestsCommand.h"

#include "board/Elements/Pieces/Chest.h"

namespace Tidewell::Game {

void InitChestsCommand::Execute() {
    for (const auto& slot : *_game.Field) {
        if (!slot || dynamic_cast<const Chest*>(slot->Element.get()) == nullptr) continue;
        _game.ContainsChestsMechanics = true;
        _game.ChestsSlots.push_back(slot);
    }
}

}  // namespace Tidewell::Game
