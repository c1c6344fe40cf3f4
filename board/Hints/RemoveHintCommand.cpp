/*
 * Sends a hint copy to the removing signal that fits its type, with one shared callback that
 * empties its cell and disposes of it once the view answers. Bomb, joker and police have signals
 * of their own; other pieces take the general one.
 */
#include "board/Hints/RemoveHintCommand.h"

#include "board/Slot.h"

#include <optional>
#include <vector>

namespace Tidewell::Game {

void RemoveHintCommand::Execute(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) {
    if (!element) return;
    // The callback holds the element by shared pointer, so the copy outlives the caller's
    // reference while its removal plays.
    const auto removed = _life.Guard([element, options] { OnElementRemoved(element, options, {}); });
    const auto nothingOnWave = [](int /*wave*/) {};
    if (const auto bomb = std::dynamic_pointer_cast<Bomb>(element)) {
        _bombElementRemoving->Fire(bomb, std::vector<Render::Vector2Int>{}, nothingOnWave, removed);
    } else if (const auto joker = std::dynamic_pointer_cast<Joker>(element)) {
        _jokerElementRemoving->Fire(joker, std::nullopt, options.Disappear, removed);
    } else if (const auto police = std::dynamic_pointer_cast<Police>(element)) {
        _policeElementRemoving->Fire(police, PoliceEnd, nothingOnWave, removed);
    } else {
        _elementRemoving->Fire(element, true, options, removed);
    }
}

// No node-removed notice: the goals count what the player removed, and a preview is none of it.
void RemoveHintCommand::OnElementRemoved(const std::shared_ptr<IElement>& element,
                                         const RemoveElementOptions& /*options*/, const Action& /*nextStateSpawn*/) {
    // The cell is emptied only if it still holds this copy, so another piece standing there stays;
    // the copy is disposed of either way.
    if (const auto slot = element->GetSlot(); slot && slot->Element == element) slot->SetElement(nullptr);
    element->Dispose();
}

}  // namespace Tidewell::Game
