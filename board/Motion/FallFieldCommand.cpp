/*
 * Runs the fall in passes: Execute waits for a still board, picks one direction and sweeps the
 * pieces facing it, and each finished move sweeps again in its piece's direction. When
 * Game.FallingElements is back at zero, the fall signal fires one physics step later for the next
 * pass; when no direction has a piece able to move, the boosters are processed instead. Traps,
 * turn arrows, scoring and removal at the edge hang on the single move. Game.LastFallDirection
 * carries the turn of the directions from pass to pass.
 */
#include "board/Motion/FallFieldCommand.h"

#include "board/Elements/Base/BaseElement.h"
#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Pieces/Artifact.h"
#include "board/Elements/Pieces/ArtifactExit.h"
#include "board/Elements/Pieces/Barge.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Charge.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/ColoredElement.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Motion/FallRules.h"
#include "board/Obstacles/RemoveSatellitesCommand.h"
#include "board/Obstacles/RemoveVolcanoesCommand.h"
#include "core/RoutineRunner/WaitForSignal.h"
#include "platform/engine/Routine.h"

namespace Tidewell::Game {

namespace {

template <class T>
bool Is(const IElement& element) {
    return dynamic_cast<const T*>(&element) != nullptr;
}

// The clearing step answers when it is done, perhaps before the request returns: the wait listens first.
template <class Request, class Finished>
Engine::Routine ClearThenFall(std::shared_ptr<Request> request, std::shared_ptr<Finished> finished,
                              std::shared_ptr<FallFieldSignal> fallField) {
    // The signals come in as shared pointers by value, so the frame keeps them alive across the
    // wait even if the command is gone.
    RoutineRunner::WaitForSignal done(*finished);
    request->Fire();
    co_await done;
    fallField->Fire();
}

// Traps let these through.
bool PassesTraps(const IElement& element) {
    return Is<Charge>(element) || Is<Artifact>(element) || Is<ArtifactExit>(element) || Is<Barge>(element) ||
           Is<Joker>(element) || Is<Bomb>(element);
}

RemoveElementOptions Disappearance() {
    RemoveElementOptions options;
    options.Disappear = true;
    return options;
}

}  // namespace

void FallFieldCommand::Execute() {
    // A call that comes too early is dropped, not queued. For falling pieces the last finished
    // move fires the signal again.
    if (_game.FallingElements != 0 || _game.FallingEscorts != 0 || _game.FallingDestroyers != 0 || _game.MoveTasks != 0)
        return;
    if (_game.ContainsSatelliteMechanics && !_game.SatellitesOn &&
        RemoveSatellitesCommand::CheckActiveSatellites(_game)) {
        // Set before the routine starts: the fall signal at its end leads back here, and without
        // the flag the same clearing could be requested again.
        _game.SatellitesOn = true;
        _routineRunner.StartRoutine(
            ClearThenFall(_signals.removeSatellites, _signals.satellitesRemovingFinish, _signals.fallField));
        return;
    }
    // Reached once no satellite clearing is due, so the two clearings run one after the other,
    // each followed by a new fall signal.
    if (_game.ContainsVolcanoMechanics && !_game.VolcanoesOn && RemoveVolcanoesCommand::CheckActiveVolcanoes(_game)) {
        _game.VolcanoesOn = true;
        _routineRunner.StartRoutine(
            ClearThenFall(_signals.removeVolcanoes, _signals.volcanoesRemovingFinish, _signals.fallField));
        return;
    }
    const auto direction = DetectFallDirection();
    if (direction == ElementDirection::None) {
        _signals.processBoosters->Fire();
        return;
    }
    // Noted because the sweep's result says nothing when no piece is given; the counters tell
    // whether the pass moved or turned anything.
    const auto falls = _fallsCount;
    const auto turns = _turnsCount;
    Sweep(direction, nullptr);
    // A pass that only turned pieces at arrows has no move to end it: the next pass starts as after a move.
    if (_fallsCount == falls && _turnsCount != turns) FallAfterPhysicsStep();
}

// Tries up to four directions, beginning with the one after the last used, so a direction with
// work left does not hold the others back. Finding none also resets the stored direction, and the
// next search starts from None.
ElementDirection FallFieldCommand::DetectFallDirection() {
    auto candidate = _game.LastFallDirection;
    for (int tried = 0; tried < 4; ++tried) {
        candidate = FallRules::Next(candidate);
        // These tests must stay in step with FallElement's: if a piece found here were then
        // skipped there, no move would finish and nothing would start the next pass.
        const bool found = FallRules::ScanColumns(*_game.Field, [&](Slot& slot) {
            const auto& element = slot.Element;
            return element && element->Falling() && !FallRules::IsEscortPiece(*element) && element->CanMove() &&
                   element->GetDirection() == candidate && FindExitNode(slot, *element).has_value();
        });
        if (found) {
            _game.LastFallDirection = candidate;
            return candidate;
        }
    }
    _game.LastFallDirection = ElementDirection::None;
    return ElementDirection::None;
}

bool FallFieldCommand::Sweep(ElementDirection direction, const IElement* piece) {
    // FallElement stands left of the ||, so the cells after `piece` are still served once it has
    // moved.
    bool moved = false;
    FallRules::Sweep(*_game.Field, direction,
                     [&](Slot& slot) { moved = FallElement(slot, direction, piece) || moved; });
    return moved;
}

// Shared by the choice of direction, the move itself and the look ahead, so that the three agree
// on what a way on is.
std::optional<ExitNode> FallFieldCommand::FindExitNode(const Slot& slot, const IElement& element) const {
    return FallRules::FindExitNode(slot, element.GetDirection(), element, FallRules::MayDisappear(element), true);
}

// Handles one cell of a sweep in a fixed order: trap, turn arrow, move. The first that applies
// ends the attempt, so a trapped or turned piece does not move in this call.
bool FallFieldCommand::FallElement(Slot& slot, ElementDirection direction, const IElement* piece) {
    const auto element = slot.Element;
    if (!element || !element->Falling() || FallRules::IsEscortPiece(*element)) return false;
    if (!element->CanMove() || element->GetDirection() != direction) return false;

    auto* base = dynamic_cast<BaseElement*>(element.get());
    // Immunity belongs to one cell: a piece trapped here is neither trapped again nor turned by
    // this cell's arrow, and it loses that protection in the next cell. It is set before the trap
    // signal, so whatever the signal sets off already finds it.
    const bool immune = base != nullptr && base->Immune.lock().get() == &slot;
    if (base != nullptr && !immune && (slot.TrapLock || slot.TrapSleep) && !PassesTraps(*element)) {
        // The trap step wraps the piece, then gives the lock back and starts the fall again.
        base->Immune = slot.shared_from_this();
        slot.LockFall();
        std::shared_ptr<IDecorator> trap;
        // With both traps in one cell, the rope wins.
        if (slot.TrapLock) {
            trap = std::make_shared<RopeDecorator>(1, true);
        } else {
            trap = std::make_shared<DirtDecorator>(true);
        }
        _signals.elementTrap->Fire(element, trap);
        return false;
    }
    if (element->Turns() && slot.Turn && !immune && element->GetDirection() != slot.TurnDirection) {
        element->ChangeDirection(slot.TurnDirection);
        _signals.elementRedirect->Fire(element, slot.TurnDirection);
        _audioPlayer.Play(arrowUseSoundId, false, false);
        // Execute reads this count: a pass that turned pieces without moving one needs its own
        // start for the next pass, in which the new direction can be chosen.
        ++_turnsCount;
        return false;
    }

    const auto node = FindExitNode(slot, *element);
    const auto target = node ? node->Slot.lock() : nullptr;
    if (!target) return false;
    // The cell just left refuses followers for this time.
    if (element->FallBlocking()) slot.LockFall(_settings.FallingLockTime);
    if (const auto behind = slot.GetRelative(FallRules::Opposite(direction));
        behind && behind->Element && behind->Element->GetDirection() == direction)
        _signals.matchVelocity->Fire(element, behind->Element);
    slot.SwapElement(*target);
    element->Move();
    target->FallId = ++_fallsCount;
    ++_game.FallingElements;
    // Called after the swap, since it looks ahead from the cell being entered.
    UpdateElementMovingState(target, element);
    // The callback holds the cell, not the piece, so the move is counted off even if the piece has
    // been removed by then.
    _signals.elementFalling->Fire(element, _life.Guard([this, target] { OnElementMovingCompleted(target); }));
    return element.get() == piece;
}

// Decides at the start of a move how it will end. With no way on from the new cell, a piece that
// may disappear fades in a ghost cell, and on the board the line brakes. With a way on, a piece
// about to leave the board is scored in advance.
void FallFieldCommand::UpdateElementMovingState(const std::shared_ptr<Slot>& slot,
                                                const std::shared_ptr<IElement>& element) {
    const bool mayDisappear = FallRules::MayDisappear(*element);
    const auto node = FindExitNode(*slot, *element);
    if (!node) {
        if (slot->Ghost && mayDisappear) {
            _signals.startDisappearing->Fire(element);
            if (const auto chip = std::dynamic_pointer_cast<Chip>(element); chip && chip->Mark) {
                _signals.removeMark->Fire(element);
                ++_game.RemovedMarks;
                // Cleared once counted, so the same mark cannot be counted twice.
                chip->Mark = false;
            }
        } else if (!slot->Ghost) {
            FallRules::BrakeLine(element, 1, *_signals.startBraking);
        }
        return;
    }
    const auto next = node->Slot.lock();
    // Example: on a straight line with a ghost at cell 7, the exit is scored on entering cell 5,
    // with 6 next and 7 after it. On entering 6 the next cell is the ghost and this line returns,
    // so the exit is not scored twice. A turn in either cell could lead elsewhere, so nothing is
    // scored ahead of it.
    if (!mayDisappear || !next || slot->Turn || next->Turn || next->Ghost) return;
    const auto afterNext = next->GetRelative(element->GetDirection());
    if (!afterNext || !afterNext->Ghost) return;
    // Two cells from leaving the board.
    if (Is<ColoredElement>(*element)) {
        _audioPlayer.Play(ExitChipSoundId, false, false);
        _audioPlayer.Play(ShipDisappearSoundId, false, false);
    }
    ScoreExit(element, next);
    if (const auto chip = std::dynamic_pointer_cast<Chip>(element); chip && chip->Mark)
        _signals.collectResource->Fire("+1", next);
}

void FallFieldCommand::ScoreExit(const std::shared_ptr<IElement>& element, const std::shared_ptr<Slot>& slot) {
    const auto& points = _settings.Points;
    const auto chip = std::dynamic_pointer_cast<Chip>(element);
    int score = 0;
    // Stays empty for a bomb or joker, whose points go out without a colour.
    std::optional<ElementColor> color;
    if (chip) {
        // The counter does not include this chip yet. With points of, say, 10 and 5, a chip scores
        // 10 at count 0 and 10 + 5 * 2 = 20 at count 2.
        score = points.Chip + points.ChipMultipliert * _game.MoveDisappearances;
        color = chip->Color;
    } else if (Is<Bomb>(*element) || Is<Joker>(*element)) {
        score = points.Booster;
    }
    if (score > 0) _signals.accruePoints->Fire(score, slot, color);
    // Each further chip leaving in the same move scores more.
    if (chip) ++_game.MoveDisappearances;
}

void FallFieldCommand::OnElementMovingCompleted(const std::shared_ptr<Slot>& slot) {
    // A piece removed meanwhile has left its cell; its move still ends here.
    if (const auto element = slot->Element) {
        element->NotifyMoveCompleted();
        // If the sweep carries this piece on, it neither stops nor is checked for removal.
        // Otherwise the braking ends first, then the stop is announced, and its callback decides
        // on removal.
        if (!Sweep(element->GetDirection(), element.get())) {
            FallRules::AccelerateLine(element, *_signals.stopBraking);
            _signals.stopFalling->Fire(element, _life.Guard([this, element] { CheckForRemoval(element); }));
        }
    }
    // Dropped after the sweep, whose new moves are already counted, so zero means that no move is
    // left and the next pass may start.
    if (--_game.FallingElements == 0) FallAfterPhysicsStep();
}

void FallFieldCommand::CheckForRemoval(const std::shared_ptr<IElement>& element) {
    const auto slot = element->GetSlot();
    // By the time the stop callback runs, the piece may have lost its cell.
    if (!slot || slot->Element != element) return;
    const auto direction = element->GetDirection();
    if (FallRules::MayDisappear(*element)) {
        // A piece in an emitter's ghost cell facing the launch direction is being launched and stays.
        if (slot->Ghost && slot->EmitDirection != direction) _signals.removeElement->Fire(element, Disappearance());
        return;
    }
    // A piece that may not disappear is taken out while still on the board: an ArtifactExit in an
    // exit cell whichever way it faces, another piece when a ghost cell lies straight ahead. A
    // cell without exit nodes removes nothing here.
    for (const auto& node : slot->ExitNodes) {
        const auto target = node.Slot.lock();
        if ((Is<ArtifactExit>(*element) && slot->Exit) || (node.Direction == direction && target && target->Ghost)) {
            _signals.removeElement->Fire(element, Disappearance());
            return;
        }
    }
}

void FallFieldCommand::FallAfterPhysicsStep() {
    // The wait keeps the next pass from starting inside the completion or the Execute call that
    // asked for it.
    _life.AfterPhysicsStep(_routineRunner, [fallField = _signals.fallField] { fallField->Fire(); });
}

}  // namespace Tidewell::Game
