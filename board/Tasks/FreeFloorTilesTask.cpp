/*
 * Sets the target to the number of pad floors unless one is set.
 */
#include "board/Tasks/FreeFloorTilesTask.h"

#include "board/Elements/Floors/Pad.h"
#include "board/Game.h"

#include <algorithm>

namespace Tidewell::Game {

void FreeFloorTilesTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    _requiredAmount = static_cast<int>(std::count_if(game.Field->begin(), game.Field->end(), [](const auto& slot) {
        // A cell without a floor casts to null and is not counted.
        return slot && dynamic_cast<const Pad*>(slot->Floor.get()) != nullptr;
    }));
}

}  // namespace Tidewell::Game
