/*
 * Moves pieces over the board one cell at a time, in passes. Execute picks one direction and
 * sweeps the board; each move swaps the piece into its exit cell, counts itself and hands the view
 * a callback. That callback sweeps again to carry the piece on, or brings it to rest. When the
 * last move ends, the hint fall signal starts the next pass, until no direction is left and the
 * clean-up is fired.
 */
#include "board/Hints/FallHintsCommand.h"

#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Motion/FallRules.h"

namespace Tidewell::Game {

namespace {

// Negative, so it passes both tests in UpdateElementMovingState: the piece neither brakes nor
// starts to disappear.
constexpr int GoesOn = -100;

}  // namespace

void FallHintsCommand::Execute() {
    // Real falling pieces hold this count too, so no pass starts while they are under way.
    if (_game.FallingElements != 0) return;
    const auto direction = DetectFallDirection();
    if (direction == ElementDirection::None) {
        _removeHints->Fire();
        return;
    }
    const auto falls = _fallsCount;
    const auto turns = _turnsCount;
    Fall(nullptr, direction);
    // A pass that only turned pieces at arrows has no move whose end would start the next pass.
    if (_fallsCount == falls && _turnsCount != turns) _fallHints->Fire();
}

ElementDirection FallHintsCommand::DetectFallDirection() const {
    for (const auto candidate :
         {ElementDirection::Down, ElementDirection::Left, ElementDirection::Up, ElementDirection::Right}) {
        const bool found = FallRules::ScanColumns(*_game.Field, [candidate](Slot& slot) {
            const auto& element = slot.Element;
            return element && element->Falling() && !FallRules::IsEscortPiece(*element) && element->CanMove() &&
                   element->GetDirection() == candidate && FindExitNode(slot).has_value();
        });
        if (found) return candidate;
    }
    return ElementDirection::None;
}

bool FallHintsCommand::Fall(const IElement* element, ElementDirection fallDirection) {
    bool result = false;
    FallRules::Sweep(*_game.Field, fallDirection,
                     [&](Slot& slot) { result = FallElement(slot, element, fallDirection, result); });
    return result;
}

bool FallHintsCommand::FallElement(Slot& slot, const IElement* element, ElementDirection fallDirection, bool result) {
    const auto piece = slot.Element;
    // Trains keep to their routes, which only the escort step follows.
    if (!piece || !piece->Falling() || FallRules::IsEscortPiece(*piece) || !piece->CanMove() ||
        piece->GetDirection() != fallDirection)
        return result;
    // A turn uses up the piece's visit: heading Down on an arrow to Left, it turns now, no longer
    // matches this sweep, and moves Left in a later one.
    if (piece->Turns() && slot.Turn && piece->GetDirection() != slot.TurnDirection) {
        piece->ChangeDirection(slot.TurnDirection);
        _elementRedirect->Fire(piece, slot.TurnDirection);
        ++_turnsCount;
        return result;
    }
    const auto node = FindExitNode(slot);
    const auto exitSlot = node ? node->Slot.lock() : nullptr;
    if (!exitSlot) return result;
    if (piece->FallBlocking()) slot.LockFall(_settings.FallingLockTime);
    exitSlot->SwapElement(slot);
    piece->Move();
    exitSlot->FallId = ++_fallsCount;
    // The count and the ticket are taken before the signal fires, so a view that answers at once
    // finds a move to end.
    ++_game.FallingElements;
    const auto ticket = _moves.Begin();
    UpdateElementMovingState(exitSlot);
    _elementFalling->Fire(
        piece, _life.Guard([this, exitSlot, piece, ticket] { OnElementMovingCompleted(exitSlot, piece, ticket); }));
    // Once true it stays true for the rest of the sweep, whichever pieces come after.
    return result || piece.get() == element;
}

void FallHintsCommand::UpdateElementMovingState(const std::shared_ptr<Slot>& exitSlot) {
    const auto piece = exitSlot->Element;
    // The swap has already put the piece in exitSlot, so this looks one cell ahead: with no way on
    // from an ordinary cell the distance is 1 and the line brakes.
    const int distance = CheckElementState(*exitSlot, piece->GetDirection(), 1);
    if (distance > 0) {
        FallRules::BrakeLine(piece, distance, *_startBraking);
    } else if (distance == 0) {
        _startDisappearing->Fire(piece);
    }
}

int FallHintsCommand::CheckElementState(const Slot& slot, ElementDirection direction, int depth) {
    if (FindExitNode(slot, direction)) return GoesOn;
    // Reached only without a way on, so a chip in a ghost cell that still has an exit keeps going
    // instead of disappearing.
    if (slot.Ghost) return slot.Element && CheckDisapear(*slot.Element) ? 0 : GoesOn;
    return depth;
}

bool FallHintsCommand::CheckDisapear(const IElement& element) {
    return dynamic_cast<const Chip*>(&element) != nullptr || dynamic_cast<const Joker*>(&element) != nullptr ||
           dynamic_cast<const Bomb*>(&element) != nullptr;
}

std::optional<ExitNode> FallHintsCommand::FindExitNode(const Slot& slot) {
    if (!slot.Element) return std::nullopt;
    return FindExitNode(slot, slot.Element->GetDirection());
}

std::optional<ExitNode> FallHintsCommand::FindExitNode(const Slot& slot, ElementDirection direction) {
    if (!slot.Element) return std::nullopt;
    return FallRules::FindExitNode(slot, direction, *slot.Element, CheckDisapear(*slot.Element), false);
}

void FallHintsCommand::OnElementMovingCompleted(const std::shared_ptr<Slot>& exitSlot,
                                                const std::shared_ptr<IElement>& piece, unsigned int ticket) {
    if (!_moves.End(ticket)) {
        // The clean-up cut this pass short and took its count back: a piece still standing where it went only
        // comes to rest.
        if (exitSlot->Element == piece) {
            piece->NotifyMoveCompleted();
            FallRules::AccelerateLine(piece, *_stopBraking);
            _stopFalling->Fire(piece, [] {});
        }
        return;
    }
    if (const auto current = exitSlot->Element) {
        current->NotifyMoveCompleted();
        // False also when the piece only turned at an arrow: it then comes to rest, and the next
        // pass takes it on in its new direction.
        if (!Fall(current.get(), current->GetDirection())) {
            FallRules::AccelerateLine(current, *_stopBraking);
            _stopFalling->Fire(current, [] {});
        }
    }
    // Counted down only after Fall has counted the follow-up move. With one piece going on, the
    // count runs 1, 2, 1 and no pass starts; when it stops, 1 drops to 0 and the next pass begins.
    if (--_game.FallingElements == 0) _fallHints->Fire();
}

}  // namespace Tidewell::Game
