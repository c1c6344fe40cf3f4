#include "board/Hints/RemoveHintsCommand.h"

#include "board/Hints/RemoveHintGuard.h"

#include <vector>

namespace Tidewell::Game {

void RemoveHintsCommand::Execute() {
    // Real pieces may be falling too: their moves keep their count.
    _game.FallingElements -= _moves.CutShort();
    std::vector<std::shared_ptr<IElement>> copies;
    for (const auto& slot : *_game.Field) {
        if (slot && slot->Element && RemoveHintGuard::IsHintCopy(*slot->Element)) copies.push_back(slot->Element);
    }
    RemoveElementOptions options;
    options.Disappear = true;
    for (const auto& copy : copies) _removeElement->Fire(copy, options);
    _hintsRemovingFinish->Fire();
}

}  // namespace Tidewell::Game
