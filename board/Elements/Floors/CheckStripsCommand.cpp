/*
 * Frees strips whose covered cells are clear. Execute finds the strips, CheckStrip walks their
 * lanes from the anchor, and FreeStrip scores, updates the goal and closes the anchor. The closed
 * anchor fails CheckSlot at the first step of a later run, so a strip counts once.
 */
#include "board/Elements/Floors/CheckStripsCommand.h"

#include "board/Tasks/FreeFloorStripsTask.h"

#include <optional>

namespace Tidewell::Game {

void CheckStripsCommand::Execute() {
    for (const auto& slot : *_game.Field) {
        if (!slot) continue;
        if (const auto strip = std::dynamic_pointer_cast<Strip>(slot->Floor)) CheckStrip(*strip);
    }
}

void CheckStripsCommand::CheckStrip(const Strip& strip) {
    const auto anchor = strip.GetSlot();
    if (!anchor) return;
    const bool twoLanes = strip.Size > 1;
    auto first = anchor;
    // Stays null for a two-lane strip with direction None; the loop then ends at once and the
    // strip is not freed.
    auto second = twoLanes ? PickSecondSlot(*anchor, strip.Direction) : nullptr;
    // Both lanes advance together, and each cell is tested before GetRelative is called on it, so
    // a lane that runs off the board ends the walk.
    for (int count = 0; CheckSlot(first.get()) && (!twoLanes || CheckSlot(second.get()));) {
        first = first->GetRelative(strip.Direction);
        if (twoLanes) second = second->GetRelative(strip.Direction);
        // With Level 3 the count reaches 3 after the third clear row. The lane pointers are then
        // one cell past the strip and may be null, but the return comes before they are used.
        if (++count == strip.Level) {
            FreeStrip(anchor);
            return;
        }
    }
}

std::shared_ptr<Slot> CheckStripsCommand::PickSecondSlot(const Slot& slot, ElementDirection direction) {
    switch (direction) {
        case ElementDirection::Down:
            return slot.Right();
        case ElementDirection::Left:
            return slot.Top();
        case ElementDirection::Up:
            return slot.Left();
        case ElementDirection::Right:
            return slot.Bottom();
        case ElementDirection::None:
            break;
    }
    return nullptr;
}

bool CheckStripsCommand::CheckSlot(const Slot* slot) {
    return slot != nullptr && (!slot->Element || slot->Element->Removed()) && !slot->Closed;
}

void CheckStripsCommand::FreeStrip(const std::shared_ptr<Slot>& slot) {
    _accruePoints->Fire(_settings.Points.Pad, slot, std::nullopt);
    UpdateTask();
    // The other cells it covers stay open.
    slot->Closed = true;
}

// One freed strip raises the first matching task only.
void CheckStripsCommand::UpdateTask() {
    for (const auto& task : _game.Tasks) {
        if (!std::dynamic_pointer_cast<FreeFloorStripsTask>(task)) continue;
        task->Increase();
        _taskUpdate->Fire(task);
        return;
    }
}

}  // namespace Tidewell::Game
