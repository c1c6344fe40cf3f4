/*
 * Sets the target to the number of cells with a strip floor, unless one is set.
 */
#include "board/Tasks/FreeFloorStripsTask.h"

#include "board/Elements/Floors/Strip.h"
#include "board/Game.h"

#include <algorithm>

namespace Tidewell::Game {

void FreeFloorStripsTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    _requiredAmount = static_cast<int>(std::count_if(game.Field->begin(), game.Field->end(), [](const auto& slot) {
        // The field can hold null slots, hence the first test.
        return slot && dynamic_cast<const Strip*>(slot->Floor.get()) != nullptr;
    }));
}

}  // namespace Tidewell::Game
