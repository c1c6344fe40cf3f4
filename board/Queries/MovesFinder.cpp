/*
 * Walks the board from emitter cells and turns each launch into a list entry. FinishSlot is the
 * shared core: the lists split emitters by whether it finds a resting cell, then hand that cell to
 * MatchFinder or to the weight helpers here. FindPossibleMoves supplies emitters that the other
 * searches can take, and the weighted overloads accept an earlier weighted list to narrow it
 * further. Nothing is cached, so each call walks the board again and its result holds only until
 * the board changes.
 */
#include "board/Queries/MovesFinder.h"

#include "board/Elements/Decorators/BoxDecorator.h"
#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Floors/Pad.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/Spread.h"
#include "board/Queries/BoardWalk.h"

#include <cmath>

namespace Tidewell::Game {

namespace {

// A null handle counts as not free, so the board scans can pass every entry straight in.
bool FreeEmitter(const std::shared_ptr<Slot>& slot) { return slot && slot->Emitter && !slot->Element; }

}  // namespace

// Stops at the first free emitter, and so agrees with FindPossibleMoves returning a non-empty list
// without building one.
bool MovesFinder::ValidMoveExists() const {
    for (const auto& slot : *_game.Field) {
        if (FreeEmitter(slot)) return true;
    }
    return false;
}

MovesFinder::Emitters MovesFinder::FindPossibleMoves() const {
    Emitters emitters;
    for (const auto& slot : *_game.Field) {
        if (FreeEmitter(slot)) emitters.push_back(slot);
    }
    return emitters;
}

// Steps cell by cell and keeps the last one that was clear, so the result is the cell before the
// obstacle. The emitter's own contents are never tested. With the emitter at x = 0 launching right
// and a piece at x = 3, the walk passes 1 and 2 and returns the cell at 2. The pointer refers to a
// handle in the field itself, so use it before the field changes.
const std::shared_ptr<Slot>* MovesFinder::FinishSlot(const Slot& emitter) const {
    const SlotMatrix& field = *_game.Field;
    const auto step = BoardWalk::Step(emitter.EmitDirection);
    // Without a step the walk would look at the same cell again and again, and on an empty one
    // never end.
    if (step == Render::Vector2Int{}) return nullptr;
    const auto* current = BoardWalk::CellAt(field, emitter.Position);
    if (!current) return nullptr;
    // Turn arrows, routes and floors do not bend the walk.
    for (;;) {
        const auto* next = BoardWalk::CellAt(field, (*current)->Position + step);
        // Running out of cells before meeting an obstacle means that the launch has no resting
        // place.
        if (!next) return nullptr;
        const Slot& cell = **next;
        if (cell.Element || cell.Water || cell.Closed) return current;
        current = next;
    }
}

// Copies the handle out, so the caller keeps the cell alive without holding a pointer into the
// field.
std::shared_ptr<Slot> MovesFinder::FindFinishSlot(const std::shared_ptr<Slot>& slot) const {
    if (!slot) return nullptr;
    const auto* finish = FinishSlot(*slot);
    return finish ? *finish : nullptr;
}

// The complement of the unweighted FindPossibleFinishMoves: a non-null emitter lands in exactly
// one of the two lists, and null entries in neither.
MovesFinder::Emitters MovesFinder::FindPossibleExitMoves(const Emitters& emitters) const {
    Emitters exits;
    for (const auto& emitter : emitters) {
        if (emitter && !FinishSlot(*emitter)) exits.push_back(emitter);
    }
    return exits;
}

MovesFinder::Emitters MovesFinder::FindPossibleFinishMoves(const Emitters& emitters) const {
    Emitters finishes;
    for (const auto& emitter : emitters) {
        if (emitter && FinishSlot(*emitter)) finishes.push_back(emitter);
    }
    return finishes;
}

// Keeps moves of weight 0, unlike the match searches below, so a launch that stops beside no chip
// of the colour is still listed.
MovesFinder::WeightedMoves MovesFinder::FindPossibleFinishMoves(const Emitters& emitters, ElementColor color) const {
    WeightedMoves moves;
    for (const auto& emitter : emitters) {
        const auto* finish = emitter ? FinishSlot(*emitter) : nullptr;
        if (finish) moves.push_back({emitter, _matchFinder.GetFutureMatches(*finish, color)});
    }
    return moves;
}

// Weighs the launch afresh: the weight that came in with the move is not read and does not add to
// the new one.
MovesFinder::WeightedMoves MovesFinder::FindPossibleMatchMoves(const WeightedMoves& moves, ElementColor color) const {
    WeightedMoves weighted;
    for (const auto& move : moves) {
        const auto* finish = move.Emitter ? FinishSlot(*move.Emitter) : nullptr;
        if (!finish) continue;
        const int weight = _matchFinder.GetPossibleMatches(*finish, move.Emitter->EmitDirection, color);
        if (weight > 0) weighted.push_back({move.Emitter, weight});
    }
    return weighted;
}

MovesFinder::WeightedMoves MovesFinder::FindPossibleMatchMoves(const Emitters& emitters,
                                                               const std::vector<ElementColor>& colors) const {
    WeightedMoves weighted;
    for (const auto& emitter : emitters) {
        const auto* finish = emitter ? FinishSlot(*emitter) : nullptr;
        if (!finish) continue;
        for (const auto color : colors) {
            const int weight = _matchFinder.GetPossibleMatches(*finish, emitter->EmitDirection, color);
            if (weight > 0) weighted.push_back({emitter, weight});
        }
    }
    return weighted;
}

// The floor bonus for the finish cell is added before the zero test, so a launch that matches
// nothing but rests on the floor still gets in, with 0 + 10 = 10.
MovesFinder::WeightedMoves MovesFinder::FindPossibleFloorMatchMoves(const WeightedMoves& moves, ElementColor color,
                                                                    std::string_view floor) const {
    WeightedMoves weighted;
    for (const auto& move : moves) {
        const auto* finish = move.Emitter ? FinishSlot(*move.Emitter) : nullptr;
        if (!finish) continue;
        int weight = _matchFinder.GetPossibleMatches(*finish, move.Emitter->EmitDirection, color, floor);
        if (MatchFinder::CheckFloorMatch(finish->get(), floor)) weight += 10;
        if (weight > 0) weighted.push_back({move.Emitter, weight});
    }
    return weighted;
}

std::vector<DistanceMove> MovesFinder::FindPossibleFloorMatchBuildUpMoves(const WeightedMoves& moves,
                                                                          ElementColor color,
                                                                          std::string_view floor) const {
    std::vector<DistanceMove> distances;
    // Picked once before the loop, so all distances in one result are measured to the same cell
    // and can be compared.
    const auto target = PickBuildUpTarget(floor);
    if (!target) return distances;
    for (const auto& move : moves) {
        const auto* finish = move.Emitter ? FinishSlot(*move.Emitter) : nullptr;
        if (!finish) continue;
        // One matching neighbour weighs 1 and passes; one on each side (1 + 1 = 2) or two in a row
        // (4) is left out.
        if (_matchFinder.GetPossibleMatches(*finish, move.Emitter->EmitDirection, color) < 2)
            distances.push_back({move.Emitter, CalculateDistanceBetweenSlots(*target, **finish)});
    }
    return distances;
}

// Returns each non-null emitter with its chip count, zero included, in input order; no busiest one
// is singled out here. It needs no finish cell, so launches that leave the board are weighed too.
MovesFinder::WeightedMoves MovesFinder::FindBusiestRouteMove(const Emitters& emitters) const {
    WeightedMoves moves;
    for (const auto& emitter : emitters) {
        if (emitter) moves.push_back({emitter, CalculateRouteWeight(*emitter)});
    }
    return moves;
}

MovesFinder::WeightedMoves MovesFinder::FindDestructableMoves(const Emitters& emitters) const {
    WeightedMoves moves;
    for (const auto& emitter : emitters) {
        const auto* finish = emitter ? FinishSlot(*emitter) : nullptr;
        if (finish) moves.push_back({emitter, CalculateDestructionWeight(**finish)});
    }
    return moves;
}

std::shared_ptr<Slot> MovesFinder::PickBuildUpTarget(std::string_view floor) const {
    for (const auto& slot : *_game.Field) {
        if (slot && !slot->Element && MatchFinder::CheckFloorMatch(slot.get(), floor)) return slot;
    }
    return nullptr;
}

// Straight-line distance in cells, not steps along the grid: 3 across and 4 up gives 5.
float MovesFinder::CalculateDistanceBetweenSlots(const Slot& target, const Slot& start) {
    const auto delta = target.Position - start.Position;
    return std::hypot(static_cast<float>(delta.x), static_cast<float>(delta.y));
}

int MovesFinder::CalculateRouteWeight(const Slot& slot) const {
    const SlotMatrix& field = *_game.Field;
    const auto step = BoardWalk::Step(slot.EmitDirection);
    if (step == Render::Vector2Int{}) return 0;
    // The whole way to the edge: holes and whatever lies on it do not end the count.
    int chips = 0;
    // Starts one step out, so the emitter's own cell is not counted. Inside is tested before Item
    // reads the position, and a null cell is skipped.
    for (auto position = slot.Position + step; BoardWalk::Inside(field, position); position = position + step) {
        const auto& cell = field.Item(position);
        if (cell && dynamic_cast<const Chip*>(cell->Element.get())) ++chips;
    }
    return chips;
}

// A chip, rope, dirt or box counts 1, or 2 on a pad, and a spread or oil floor adds 1 even under
// an empty cell, which then weighs 0 + 1 = 1. The casts accept null, so a missing piece or floor
// needs no separate check.
int MovesFinder::CalculateDestructionWeight(const Slot& slot) {
    const IElement* element = slot.Element.get();
    const IFloor* floor = slot.Floor.get();
    int weight = 0;
    if (dynamic_cast<const Chip*>(element) || dynamic_cast<const RopeDecorator*>(element) ||
        dynamic_cast<const DirtDecorator*>(element) || dynamic_cast<const BoxDecorator*>(element)) {
        weight = dynamic_cast<const Pad*>(floor) ? 2 : 1;
    }
    if (dynamic_cast<const Spread*>(floor) || dynamic_cast<const Oil*>(floor)) ++weight;
    return weight;
}

}  // namespace Tidewell::Game
