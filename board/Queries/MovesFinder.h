#pragma once
// Lists the possible moves and weighs them for the bot. A move is a launch from an empty emitter cell: the piece
// travels in the emitter's launch direction until a piece, water or a closed cell stops it (the finish cell), or
// leaves the board. Every list follows the order of its input, or the board's order (row by row from y = 0) for a
// search over the whole board; it reads the board as it is and changes nothing on it.
#include "board/Elements/Base/ElementColor.h"
#include "board/Game.h"
#include "board/Queries/MatchFinder.h"
#include "board/Slot.h"
#include "platform/inject/Inject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Tidewell::Game {

// An emitter and what a launch from it is worth.
struct WeightedMove {
    std::shared_ptr<Slot> Emitter;
    int Weight = 0;

    friend bool operator==(const WeightedMove&, const WeightedMove&) = default;
};

// An emitter and how far its finish cell lies from a target cell.
struct DistanceMove {
    std::shared_ptr<Slot> Emitter;
    float Distance = 0;

    friend bool operator==(const DistanceMove&, const DistanceMove&) = default;
};

class MovesFinder {
public:
    using Emitters = std::vector<std::shared_ptr<Slot>>;
    using WeightedMoves = std::vector<WeightedMove>;

    INJECT(MovesFinder(Tidewell::Game::Game& game, MatchFinder& matchFinder))
        : _game(game), _matchFinder(matchFinder) {}

    // Some emitter cell holds no piece.
    bool ValidMoveExists() const;
    // Every emitter cell that holds no piece.
    Emitters FindPossibleMoves() const;
    // Where a launch from the emitter comes to rest (the emitter itself when its first neighbour stops it);
    // none when the piece would leave the board.
    std::shared_ptr<Slot> FindFinishSlot(const std::shared_ptr<Slot>& slot) const;
    Emitters FindPossibleExitMoves(const Emitters& emitters) const;
    Emitters FindPossibleFinishMoves(const Emitters& emitters) const;
    // Weight: the finish cell's side neighbours holding a chip of the colour.
    WeightedMoves FindPossibleFinishMoves(const Emitters& emitters, ElementColor color) const;
    // Weight: what a piece of the colour would match at the finish cell; only moves that weigh something.
    WeightedMoves FindPossibleMatchMoves(const WeightedMoves& moves, ElementColor color) const;
    // As above, for each emitter and, within it, each colour: an emitter may come once per colour.
    WeightedMoves FindPossibleMatchMoves(const Emitters& emitters, const std::vector<ElementColor>& colors) const;
    // As the match weight with the floor bonus, plus 10 when the finish cell itself lies on the floor.
    WeightedMoves FindPossibleFloorMatchMoves(const WeightedMoves& moves, ElementColor color,
                                              std::string_view floor) const;
    // The launches that would not make a pair at once, with the distance of their finish cell from the floor
    // cell to build towards; none without such a cell.
    std::vector<DistanceMove> FindPossibleFloorMatchBuildUpMoves(const WeightedMoves& moves, ElementColor color,
                                                                 std::string_view floor) const;
    // Weight: the chips on the emitter's whole way to the edge.
    WeightedMoves FindBusiestRouteMove(const Emitters& emitters) const;
    // Weight: what the launch would hit at its finish cell.
    WeightedMoves FindDestructableMoves(const Emitters& emitters) const;
    // The first empty cell on a floor of the kind; none when there is no such cell.
    std::shared_ptr<Slot> PickBuildUpTarget(std::string_view floor) const;
    static float CalculateDistanceBetweenSlots(const Slot& target, const Slot& start);
    int CalculateRouteWeight(const Slot& slot) const;
    static int CalculateDestructionWeight(const Slot& slot);

private:
    // The board's handle of the finish cell, or none.
    const std::shared_ptr<Slot>* FinishSlot(const Slot& emitter) const;

    Tidewell::Game::Game& _game;
    MatchFinder& _matchFinder;
};

}  // namespace Tidewell::Game
