/*
 * Walks the board for pads and frees those whose four cells are clear. Execute finds the pads,
 * CheckPad tests the cells, and FreePad fires the signals, updates the goal and closes the cells.
 * Closed is the lasting record: CheckSlot reads it, so a later run passes over a freed pad.
 */
#include "board/Elements/Floors/CheckPadsCommand.h"

#include "board/Tasks/FreeFloorTilesTask.h"

#include <algorithm>
#include <optional>

namespace Tidewell::Game {

void CheckPadsCommand::Execute() {
    // Freeing closes cells but moves nothing, so the walk may go on over the matrix it changes.
    for (const auto& slot : *_game.Field) {
        if (slot && std::dynamic_pointer_cast<Pad>(slot->Floor)) CheckPad(slot);
    }
}

// Needs a non-null slot with a Pad on its floor, which Execute has checked. The slot goes first in
// the list because FreePad takes the front as the anchor.
void CheckPadsCommand::CheckPad(const std::shared_ptr<Slot>& slot) {
    const std::vector<std::shared_ptr<Slot>> cells = {slot, slot->GetRelative(Render::Vector2Int{1, 0}),
                                                      slot->GetRelative(Render::Vector2Int{0, -1}),
                                                      slot->GetRelative(Render::Vector2Int{1, -1})};
    // At the board's edge a neighbour can be null; CheckSlot answers false for it, so such a pad
    // is not freed.
    if (!std::all_of(cells.begin(), cells.end(),
                     [](const std::shared_ptr<Slot>& cell) { return CheckSlot(cell.get()); }))
        return;
    FreePad(std::dynamic_pointer_cast<Pad>(slot->Floor), cells);
}

bool CheckPadsCommand::CheckSlot(const Slot* slot) {
    return slot != nullptr && (!slot->Element || slot->Element->Removed()) && !slot->Closed;
}

void CheckPadsCommand::FreePad(const std::shared_ptr<Pad>& pad, const std::vector<std::shared_ptr<Slot>>& slots) {
    const auto& anchor = slots.front();
    _accruePoints->Fire(_settings.Points.Pad, anchor, std::nullopt);
    _freePad->Fire(pad);
    UpdateTask();
    LockSlots(slots);
}

// Stops at the first matching task, so one pad raises one goal by one step.
void CheckPadsCommand::UpdateTask() {
    for (const auto& task : _game.Tasks) {
        if (!std::dynamic_pointer_cast<FreeFloorTilesTask>(task)) continue;
        task->Increase();
        _taskUpdate->Fire(task);
        return;
    }
}

void CheckPadsCommand::LockSlots(const std::vector<std::shared_ptr<Slot>>& slots) {
    for (const auto& slot : slots) slot->Closed = true;
}

}  // namespace Tidewell::Game
