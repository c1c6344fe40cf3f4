/*
 * Starts one move per destroyer and counts them in Game.FallingDestroyers; each completion takes
 * one back, and the one that reaches zero fires the finish signal. A blocked destroyer goes
 * through the same completion after a physics step, so it is counted, stopped and perhaps turned
 * like one that moved. The callbacks pass through CommandLife, since they use this command's
 * members.
 */
#include "board/Motion/FallDestroyersCommand.h"

#include "board/Elements/Decorators/BoxDecorator.h"
#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Pieces/Buoy.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Plague.h"
#include "board/Elements/Pieces/Turtle.h"
#include "board/Motion/FallRules.h"

#include <algorithm>
#include <vector>

namespace Tidewell::Game {

namespace {

template <class T>
bool Is(const IElement& element) {
    return dynamic_cast<const T*>(&element) != nullptr;
}

}  // namespace

void FallDestroyersCommand::Execute() {
    _fallsCount = 0;
    std::vector<const Destroyer*> moved;
    const auto& field = *_game.Field;
    const auto size = field.Size();
    for (int x = size.x - 1; x >= 0; --x) {
        for (int y = 0; y < size.y; ++y) {
            const auto& slot = field.Item(x, y);
            const auto destroyer = slot ? std::dynamic_pointer_cast<Destroyer>(slot->Element) : nullptr;
            // One moving up its column meets itself again further on.
            if (!destroyer || std::find(moved.begin(), moved.end(), destroyer.get()) != moved.end()) continue;
            // Counted before a way is looked for, so that a blocked destroyer's completion also
            // has a count to take back.
            ++_game.FallingDestroyers;
            // The scan runs down in x and up in y, so a destroyer stepping from x = 3 to x = 2 is
            // met again as well. Noting it here keeps it to one cell per step.
            moved.push_back(destroyer.get());
            const auto node = FindExitNode(*slot, *destroyer);
            const auto target = node ? node->Slot.lock() : nullptr;
            if (!target) {
                _life.AfterPhysicsStep(_routineRunner, [this, destroyer] { OnMoveCompleted(destroyer); });
                continue;
            }
            if (destroyer->FallBlocking()) slot->LockFall(_settings.FallingLockTime);
            // The removal is requested before the swap, while the target still holds the piece
            // being run over.
            if (target->Element) {
                RemoveElementOptions options;
                options.Source = destroyer;
                _removeElement->Fire(target->Element, options);
            }
            slot->SwapElement(*target);
            destroyer->Move();
            target->FallId = ++_fallsCount;
            _elementFalling->Fire(destroyer, _life.Guard([this, destroyer] { OnMoveCompleted(destroyer); }));
        }
    }
    // A step with nothing to move still answers, one physics step later.
    if (moved.empty()) _life.AfterPhysicsStep(_routineRunner, [finish = _destroyersFallingFinish] { finish->Fire(); });
}

void FallDestroyersCommand::OnMoveCompleted(const std::shared_ptr<Destroyer>& destroyer) {
    destroyer->NotifyMoveCompleted();
    _stopFalling->Fire(destroyer, _life.Guard([this, destroyer] { TryRedirectElement(destroyer); }));
    // The count drops after the stop is announced, so the finish signal follows the last
    // destroyer's stop signal.
    if (--_game.FallingDestroyers == 0) _destroyersFallingFinish->Fire();
}

void FallDestroyersCommand::TryRedirectElement(const std::shared_ptr<Destroyer>& destroyer) {
    const auto slot = destroyer->GetSlot();
    if (!slot) return;
    // The way ahead is tested before the arrow: a destroyer on a turn arrow whose way is blocked
    // turns back and does not take the arrow.
    if (!FindExitNode(*slot, *destroyer)) {
        destroyer->ChangeDirection(FallRules::Opposite(destroyer->GetDirection()));
        _elementRedirect->Fire(destroyer, destroyer->GetDirection());
    } else if (slot->Turn && slot->TurnDirection != destroyer->GetDirection()) {
        destroyer->ChangeDirection(slot->TurnDirection);
        _elementRedirect->Fire(destroyer, slot->TurnDirection);
    }
}

std::optional<ExitNode> FallDestroyersCommand::FindExitNode(const Slot& slot, const Destroyer& destroyer) {
    for (const auto& node : slot.ExitNodes) {
        if (node.Direction != destroyer.GetDirection()) continue;
        const auto target = node.Slot.lock();
        // A ghost cell is no way on here, so a destroyer with nothing else ahead of it turns back
        // at the board's edge.
        if (!target || target->LockedForFall() || target->Closed || target->Ghost) continue;
        if (target->Element && !Destroyable(*target->Element)) continue;
        return node;
    }
    return std::nullopt;
}

// A piece of a kind not listed blocks the way like a closed cell.
bool FallDestroyersCommand::Destroyable(const IElement& element) {
    return Is<Chip>(element) || Is<Joker>(element) || Is<Turtle>(element) || Is<Buoy>(element) || Is<Plague>(element) ||
           Is<BoxDecorator>(element) || Is<RopeDecorator>(element) || Is<DirtDecorator>(element);
}

}  // namespace Tidewell::Game
