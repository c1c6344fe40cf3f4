#pragma once
// One group of matching pieces as the match finder found it: its cells in the order the scan collected them,
// its shape and the cells where its effects show. Nobody changes it after it is made; the shape, the centre and
// the last filled cell are worked out on first use and kept.
#include "board/Queries/MatchType.h"
#include "board/Slot.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Tidewell::Game {

class Match {
public:
    explicit Match(std::vector<std::shared_ptr<Slot>> slots) : _slots(std::move(slots)) {}

    const std::vector<std::shared_ptr<Slot>>& Slots() const { return _slots; }

    // Each throws std::invalid_argument("Empty array") for a match without cells.
    MatchType Type() const;
    // The cell nearest the middle of the cells' bounding box; the first such cell on a tie.
    const std::shared_ptr<Slot>& Center() const;
    // The cell a piece landed on last (the greatest FallId); the first such cell on a tie.
    const std::shared_ptr<Slot>& LastFalled() const;
    // Where the match's effect shows: the last filled cell of a cross, the centre of a line.
    const std::shared_ptr<Slot>& MatchSlot() const;

private:
    void RequireCells() const;

    std::vector<std::shared_ptr<Slot>> _slots;
    mutable std::optional<MatchType> _type;
    mutable std::optional<std::size_t> _center;
    mutable std::optional<std::size_t> _lastFalled;
};

}  // namespace Tidewell::Game
