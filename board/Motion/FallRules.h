#pragma once
// What the board's fall passes share: the direction cycle, the order a sweep visits the cells in, the search
// for a piece's way out of its cell, and the braking and accelerating of a line of pieces.
#include "board/BoardSignals.h"
#include "board/Elements/Base/ElementDirection.h"
#include "board/Elements/Base/ExitNode.h"
#include "board/Elements/Base/IElement.h"
#include "board/Slot.h"

#include <functional>
#include <memory>
#include <optional>

namespace Tidewell::Game {

class FallRules {
public:
    // Down, Left, Up, Right and back to Down; None is followed by Down.
    static ElementDirection Next(ElementDirection direction);
    // Down and Up swap, Left and Right swap; None stays.
    static ElementDirection Opposite(ElementDirection direction);

    // Visits every cell once, those nearest the goal of `direction` first: down, rows from y = 0 upward; left,
    // columns from x = 0 rightward; up, rows from the top downward; right (and None), columns from the right.
    // Within a row x grows, within a column y grows. Holes are skipped.
    static void Sweep(const SlotMatrix& field, ElementDirection direction, const std::function<void(Slot&)>& visit);
    // Column by column from x = 0, each from y = 0 upward, until `visit` answers true.
    static bool ScanColumns(const SlotMatrix& field, const std::function<bool(Slot&)>& visit);

    static bool IsEscortPiece(const IElement& element);
    // A piece that leaves the board over its edge: a chip, joker, bomb or barge.
    static bool MayDisappear(const IElement& element);

    // The way on for `element` from `slot` in `direction`: the first exit node that way whose target is
    // neither fall-locked nor closed, that does not lead from a ghost cell into a ghost cell nor into one for a
    // piece that cannot leave the board, and whose target is free (empty, or holding a piece being removed or
    // moving out; a removed decorator still blocks). With `keepOnExit` an artifact exit standing on an exit
    // cell has none. A joker or bomb on a trap cell has none: traps neither catch nor release boosters.
    static std::optional<ExitNode> FindExitNode(const Slot& slot, ElementDirection direction, const IElement& element,
                                                bool mayDisappear, bool keepOnExit);

    // From the element's cell against its direction to the board's edge, past holes, empty cells and other
    // pieces: every piece of that direction moving now and not braking yet brakes, the element itself too.
    static void BrakeLine(const std::shared_ptr<IElement>& element, int distance, StartBrakingSignal& signal);
    // The same walk: every piece of that direction that is braking speeds up again.
    static void AccelerateLine(const std::shared_ptr<IElement>& element, StopBrakingSignal& signal);
};

}  // namespace Tidewell::Game
