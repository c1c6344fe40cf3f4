/*
 * Drives the trains as a chain of sweeps: Execute starts the first, and each finished move starts
 * another while its piece is still there. A sweep walks the route from each escort emitter,
 * gathers the train pieces and tries them from the far end back, so a cell left by one piece is
 * empty when the piece behind looks at it. Game.FallingEscorts counts the moves under way, and the
 * finish signal fires when it returns to zero.
 */
#include "board/Motion/FallEscortsCommand.h"

#include "board/Elements/Dummies/EscortDummy.h"
#include "board/Elements/Pieces/Escort.h"
#include "board/Motion/FallRules.h"

#include <algorithm>
#include <unordered_set>

namespace Tidewell::Game {

namespace {

template <class T>
bool Is(const IElement& element) {
    return dynamic_cast<const T*>(&element) != nullptr;
}

bool OnRoute(const Slot& slot, ElementDirection direction) {
    return std::find(slot.RouteDirections.begin(), slot.RouteDirections.end(), direction) != slot.RouteDirections.end();
}

RemoveElementOptions Disappearance() {
    RemoveElementOptions options;
    options.Disappear = true;
    return options;
}

}  // namespace

void FallEscortsCommand::Execute() {
    // Moves under way will end the step themselves, so a call during them starts nothing and fires
    // no finish of its own.
    if (_game.FallingEscorts != 0) return;
    // Cars too: once their head has left the board, they still have to follow it out.
    const bool found = FallRules::ScanColumns(*_game.Field, [](Slot& slot) {
        const auto& element = slot.Element;
        return element && FallRules::IsEscortPiece(*element) && element->Falling() && element->CanMove() &&
               FindExitNode(slot, *element).has_value();
    });
    if (found) {
        _game.EscortsMoved = true;
        // The counter shows whether the sweep moved anything. The sweep's own result cannot: it
        // answers for one given piece, and with null it is false.
        const auto falls = _fallsCount;
        Sweep(nullptr);
        if (_fallsCount != falls) return;
        // A train off every emitter's route is never swept: nothing moved after all.
        _game.EscortsMoved = false;
    }
    _life.AfterPhysicsStep(_routineRunner, [finish = _escortsFallingFinish] { finish->Fire(); });
}

bool FallEscortsCommand::Sweep(const IElement* piece) {
    std::vector<std::shared_ptr<Slot>> order;
    const auto& field = *_game.Field;
    const auto size = field.Size();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const auto& slot = field.Item(x, y);
            if (!slot || !slot->EscortEmitter) continue;
            auto pieces = RoutePieces(slot);
            // RoutePieces lists cells from the emitter outward, and the reversal puts the farthest
            // first: pieces in route cells 0, 1 and 2 are tried as 2, 1, 0. The whole order is
            // gathered before the first move, so no piece is picked up again in its new cell.
            order.insert(order.end(), pieces.rbegin(), pieces.rend());
        }
    }
    bool moved = false;
    // MoveEscort stands left of the ||, so it still runs for the remaining cells once `moved` is
    // true.
    for (const auto& slot : order) moved = MoveEscort(slot, piece) || moved;
    return moved;
}

std::vector<std::shared_ptr<Slot>> FallEscortsCommand::RoutePieces(const std::shared_ptr<Slot>& emitter) const {
    std::vector<std::shared_ptr<Slot>> noted;
    const auto& ways = emitter->RouteDirections;
    if (ways.empty()) return noted;
    const auto first = emitter->GetRelative(ways.front());
    // With two directions at the emitter, the first is taken if its neighbour lies on the route,
    // otherwise the second.
    auto direction = (first && first->Route) || ways.size() < 2 ? ways.front() : ways[1];
    // A route that closes on itself is walked once.
    std::unordered_set<const Slot*> walked;
    for (auto current = emitter; current && current->Route && walked.insert(current.get()).second;) {
        if (current->Element && FallRules::IsEscortPiece(*current->Element)) noted.push_back(current);
        auto next = current->GetRelative(direction);
        // One of a route cell's directions leads back, so the other is followed: entering a cell
        // with {left, up} while heading right, the walk turns up. With fewer than two directions
        // the heading stays.
        if (next && next->Route && next->RouteDirections.size() >= 2) {
            const auto& onward = next->RouteDirections;
            direction = onward[0] == FallRules::Opposite(direction) ? onward[1] : onward[0];
        }
        current = std::move(next);
    }
    return noted;
}

std::optional<ExitNode> FallEscortsCommand::FindExitNode(const Slot& slot, const IElement& element) {
    const bool head = Is<Escort>(element);
    if (!head && !Is<EscortDummy>(element)) return std::nullopt;
    const auto direction = element.GetDirection();
    for (const auto& node : slot.ExitNodes) {
        // The way back is ruled out, so a piece cannot reverse along its route.
        if (node.Direction == FallRules::Opposite(direction)) continue;
        const auto target = node.Slot.lock();
        if (!target) continue;
        const bool alongRoute = target->Route && OnRoute(slot, node.Direction);
        const bool offTheBoard = !head && target->Ghost && node.Direction == direction;
        if (!alongRoute && !offTheBoard) continue;
        // A step from ghost to ghost is refused, so a car does not wander on outside the board but
        // stops, and CheckForRemoval takes it out.
        if (target->LockedForFall() || target->Closed || (slot.Ghost && target->Ghost) || target->Element) continue;
        return node;
    }
    return std::nullopt;
}

bool FallEscortsCommand::MoveEscort(const std::shared_ptr<Slot>& slot, const IElement* piece) {
    const auto element = slot->Element;
    if (!element || !element->CanMove()) return false;
    const auto node = FindExitNode(*slot, *element);
    const auto target = node ? node->Slot.lock() : nullptr;
    if (!target) return false;
    if (element->FallBlocking()) slot->LockFall(_settings.FallingLockTime);
    // Trains follow the bends of their route.
    if (element->GetDirection() != node->Direction) {
        element->ChangeDirection(node->Direction);
        _elementRedirect->Fire(element, node->Direction);
    }
    slot->SwapElement(*target);
    element->Move();
    if (slot->EscortEmitter) _life.AfterPhysicsStep(_routineRunner, [this, slot] { ReleaseFollower(slot); });
    target->FallId = ++_fallsCount;
    ++_game.FallingEscorts;
    // Asked from the cell being entered: a car with no way on from a ghost cell starts to fade
    // during its last move, not after it.
    if (Is<EscortDummy>(*element) && target->Ghost && !FindExitNode(*target, *element))
        _startDisappearing->Fire(element);
    _elementFalling->Fire(element, _life.Guard([this, target] { OnMoveCompleted(target); }));
    // Answers for `piece` alone, so OnMoveCompleted learns whether its own piece has gone on.
    return element.get() == piece;
}

void FallEscortsCommand::OnMoveCompleted(const std::shared_ptr<Slot>& slot) {
    if (const auto element = slot->Element) {
        element->NotifyMoveCompleted();
        // The sweep runs before the count drops, so the moves it starts are already counted: with
        // one ending and one starting, the count goes 1, 2, 1, and the finish signal does not fire
        // in mid-journey.
        if (!Sweep(element.get()))
            _stopFalling->Fire(element, _life.Guard([this, element] { CheckForRemoval(element); }));
    }
    if (--_game.FallingEscorts == 0) _escortsFallingFinish->Fire();
}

void FallEscortsCommand::CheckForRemoval(const std::shared_ptr<IElement>& element) {
    const auto slot = element->GetSlot();
    // The piece may have left its cell between the stop signal and this callback.
    if (!slot || slot->Element != element) return;
    if (Is<EscortDummy>(*element)) {
        if (slot->Ghost) _removeElement->Fire(element, Disappearance());
        return;
    }
    if (!Is<Escort>(*element)) return;
    // The head is collected when it stops at the end of its route facing out.
    for (const auto& node : slot->ExitNodes) {
        const auto target = node.Slot.lock();
        if (node.Direction == element->GetDirection() && target && target->Ghost) {
            _removeElement->Fire(element, Disappearance());
            return;
        }
    }
}

void FallEscortsCommand::ReleaseFollower(const std::shared_ptr<Slot>& emitter) {
    // Nothing is released once the count has reached the total, or while the emitter's cell is
    // occupied again; in the second case the next piece to leave the emitter brings another try.
    if (emitter->EscortCount >= emitter->EscortTotal || emitter->Element) return;
    ++emitter->EscortCount;
    auto follower = std::make_shared<EscortDummy>(emitter->EmitDirection);
    emitter->SetElement(follower);
    _elementEmit->Fire(follower, false, [] {});
}

}  // namespace Tidewell::Game
