/*
 * Places the field view for a level with a playable board and then switches the battle off.
 */
#include "level/Scene/PlaceFieldViewCommand.h"

#include "board/Slot.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Game {

// Empty entries and ghosts are skipped: one null and two ghosts give false, and one ordinary slot
// more gives true.
bool PlaceFieldViewCommand::HasPlayingCells(const SlotMatrix& field) {
    for (const auto& slot : field)
        if (slot != nullptr && !slot->Ghost) return true;
    return false;
}

void PlaceFieldViewCommand::Execute() {
    if (!_placement || _game.Field == nullptr || !HasPlayingCells(*_game.Field)) return;
    UI::LayoutResult made = _placement->layouts.Instantiate(_placement->fieldLayout, _placement->scene);
    if (!made) {
        // The level goes on as one without a board view: its show is never answered.
        Engine::Log::Error("The game scene's board did not load: {0}", made.Error());
        return;
    }
    // Reached only after a successful load, so a failed one leaves the battle active.
    if (Engine::Node* battle = _placement->scene.Find(_placement->battleRoot)) battle->SetActive(false);
}

}  // namespace Tidewell::Game
