/*
 * Looks for the first Pad floor and stops there, as one is enough to raise the flag; without one
 * the flag is left alone.
 */
#include "board/Commands/InitPadCommand.h"

#include "board/Elements/Floors/Pad.h"

namespace Tidewell::Game {

void InitPadCommand::Execute() {
    for (const auto& slot : *_game.Field) {
        if (!slot || dynamic_cast<const Pad*>(slot->Floor.get()) == nullptr) continue;
        _game.ContainsPadMechanics = true;
        return;
    }
}

}  // namespace Tidewell::Game
