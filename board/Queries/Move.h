#pragma once
// A move as made: its kind, the cells it touched, the reactions it set off and the matches it made.
#include "board/Elements/Base/Reaction.h"
#include "board/Queries/Match.h"
#include "board/Slot.h"

#include <memory>
#include <utility>
#include <vector>

namespace Tidewell::Game {

enum class MoveType { Swap = 0, Toggle = 1 };

class Move {
public:
    Move(MoveType type, std::vector<std::shared_ptr<Slot>> slots) : Type(type), Slots(std::move(slots)) {}
    Move(MoveType type, std::vector<std::shared_ptr<Slot>> slots, std::vector<Reaction> reactions,
         std::vector<Match> matches)
        : Type(type), Slots(std::move(slots)), Reactions(std::move(reactions)), Matches(std::move(matches)) {}

    MoveType Type;
    std::vector<std::shared_ptr<Slot>> Slots;
    std::vector<Reaction> Reactions;
    std::vector<Match> Matches;
};

}  // namespace Tidewell::Game
