/*
 * Turns a board position into a hit signal marked Sudo and Secondary, dropping calls made outside
 * play.
 */
#include "board/Removal/DebugRemoveElementCommand.h"

namespace Tidewell::Game {

void DebugRemoveElementCommand::Execute(Render::Vector2Int position) {
    if (!_game.Started || _game.Finished || _game.UILockedNow()) return;
    const auto& field = *_game.Field;
    const auto size = field.Size();
    // Must come before Item: with a width of 9, x may be 0 to 8.
    if (position.x < 0 || position.y < 0 || position.x >= size.x || position.y >= size.y) return;
    const auto slot = field.Item(position);
    if (!slot) return;
    RemoveElementOptions options;
    options.Sudo = true;
    options.Secondary = true;
    _hitSlot->Fire(slot, options);
}

}  // namespace Tidewell::Game
