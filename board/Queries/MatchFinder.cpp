/*
 * Finds groups of matching pieces on the board and scores how well a colour would fit at a cell.
 * GetMatches scans rows, then columns, feeding cells to ScanStep, which gathers runs as storage
 * indices in _line and _lines; runs that share a cell are merged and the settled groups become
 * Match objects. The point queries instead walk outwards from one cell. The scoring calls all come
 * down to PossibleMatch, with a floor bonus added by PossibleFloorMatch when a floor is named. The
 * scan and GetMatchInPoint reuse member buffers, so calls to either on one finder must not
 * overlap.
 */
#include "board/Queries/MatchFinder.h"

#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/Spread.h"
#include "board/Queries/BoardWalk.h"

#include <algorithm>
#include <utility>

namespace Tidewell::Game {

namespace {

// The piece must take part in matching at all, and must also be ready now; withMoving lets a piece
// that is still moving stand in for a ready one.
bool ValidForMatching(const Slot* slot, bool withMoving) {
    if (!slot || !slot->Element) return false;
    const auto& element = *slot->Element;
    return element.Matching() && (element.CanBeMatched() || (withMoving && element.MovingNow()));
}

// Both pieces are asked, because one side's rule may accept a piece whose own rule refuses it.
bool Matches(const Slot& slot, const Slot& another) {
    return slot.Element && another.Element && slot.Element->IsMatch(another.Element) &&
           another.Element->IsMatch(slot.Element);
}

// The cell at a storage index (x + y * width) of the board.
const std::shared_ptr<Slot>& Stored(const SlotMatrix& field, int index) { return field.begin()[index]; }

bool Contains(const std::vector<int>& line, int index) {
    return std::find(line.begin(), line.end(), index) != line.end();
}

}  // namespace

bool MatchFinder::ValidSlotForMatching(const std::shared_ptr<Slot>& slot, bool withMoving) {
    return ValidForMatching(slot.get(), withMoving);
}

bool MatchFinder::HasMatch(const std::shared_ptr<Slot>& slot, const std::shared_ptr<Slot>& anotherSlot) {
    return slot && anotherSlot && Matches(*slot, *anotherSlot);
}

// Takes the scan one cell further: a fitting cell extends the run, anything else closes it. For A
// A A B the step at B stores the three A cells and starts a new run with B. The index is used to
// read the field only when valid is true.
void MatchFinder::ScanStep(const SlotMatrix& field, int index, bool valid, int& previous) {
    if (valid && previous >= 0) {
        // Each cell is compared with the one just before it, not with the first of the run, so a
        // run holds as long as every neighbouring pair matches.
        if (Matches(*Stored(field, index), *Stored(field, previous))) {
            _line.push_back(index);
            previous = index;
            return;
        }
    }
    // The run is copied out before the buffer is cleared, and runs of one or two cells are dropped
    // here.
    if (_line.size() > 2) _lines.push_back(_line);
    _line.clear();
    previous = -1;
    if (valid) {
        _line.push_back(index);
        previous = index;
    }
}

std::vector<Match> MatchFinder::GetMatches() {
    // The buffers keep what the last scan left, so old runs would come back as matches without
    // this.
    _lines.clear();
    _line.clear();
    const SlotMatrix& field = *_game.Field;
    const auto size = field.Size();
    const int width = size.x;
    const int height = size.y;

    // Rows from the top down; x == width only closes the run.
    for (int y = height - 1; y >= 0; --y) {
        _line.clear();
        int previous = -1;
        for (int x = 0; x <= width; ++x) {
            // On the closing step this index lies outside the row: with width 5, x 5 and y 1 it is
            // 10, the first cell of row 2. The step is marked invalid, so that cell is never read.
            const int index = x + y * width;
            const bool valid = x < width && ValidForMatching(field.Item(x, y).get(), false);
            ScanStep(field, index, valid, previous);
        }
    }
    // Columns from the bottom up; a run of three or more may run on into pieces still moving.
    for (int x = 0; x < width; ++x) {
        _line.clear();
        int previous = -1;
        for (int y = 0; y <= height; ++y) {
            const int index = x + y * width;
            // The run's length is read before this cell joins it. After three collected cells a
            // moving fourth can be added, which later holds the whole group back; after only two,
            // a moving cell closes the run.
            const bool valid = y < height && ValidForMatching(field.Item(x, y).get(), _line.size() > 2);
            ScanStep(field, index, valid, previous);
        }
    }
    _line.clear();

    // Runs that share a cell become one group, at the place of the earlier run.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < _lines.size(); ++i) {
            if (_lines[i].empty()) continue;
            // Merged lines are emptied rather than erased, so indices and the references into
            // _lines stay valid during the pass.
            for (std::size_t j = i + 1; j < _lines.size(); ++j) {
                auto& other = _lines[j];
                if (other.empty()) continue;
                auto& line = _lines[i];
                const bool shared =
                    std::any_of(line.begin(), line.end(), [&other](int index) { return Contains(other, index); });
                if (!shared) continue;
                // Only shared cells are tested here, not colours. The common cell is kept once: on
                // a board 5 wide, row run 5, 6, 7 and column run 1, 6, 11 become 5, 6, 7, 1, 11.
                for (const int index : other) {
                    if (!Contains(line, index)) line.push_back(index);
                }
                other.clear();
                changed = true;
            }
        }
    }

    std::vector<Match> matches;
    for (const auto& line : _lines) {
        // An empty line was merged into an earlier one. The indices in the others all passed
        // ValidForMatching, so their cells and pieces can be read without a null test.
        if (line.empty()) continue;
        // A group that reaches a piece still moving waits until it settles.
        const bool settled = std::all_of(line.begin(), line.end(),
                                         [&field](int index) { return Stored(field, index)->Element->CanBeMatched(); });
        if (!settled) continue;
        std::vector<std::shared_ptr<Slot>> slots;
        slots.reserve(line.size());
        for (const int index : line) slots.push_back(Stored(field, index));
        matches.emplace_back(std::move(slots));
    }
    return matches;
}

// Builds the match around one given cell. Unlike the full scan, it compares every cell with the
// starting cell rather than with its neighbour, and it never accepts moving pieces.
std::optional<Match> MatchFinder::GetMatchInPoint(const std::shared_ptr<Slot>& slot) {
    if (!ValidForMatching(slot.get(), false)) return std::nullopt;
    const SlotMatrix& field = *_game.Field;
    _horizontal.clear();
    _vertical.clear();
    for (const auto step : SideDirections) {
        // Opposite sides share a list, so one fitting cell on the left and one on the right count
        // as two and make a line of three with the start.
        auto& list = step.x != 0 ? _horizontal : _vertical;
        for (auto position = slot->Position + step;; position = position + step) {
            const auto* next = BoardWalk::CellAt(field, position);
            if (!next || !ValidForMatching(next->get(), false) || !Matches(*slot, **next)) break;
            list.push_back(*next);
        }
    }
    if (_horizontal.size() <= 1 && _vertical.size() <= 1) return std::nullopt;
    std::vector<std::shared_ptr<Slot>> slots{slot};
    // An arm with a single cell is left out even when the other axis matches: two cells sideways
    // and one above give a match of three, not four.
    if (_horizontal.size() > 1) slots.insert(slots.end(), _horizontal.begin(), _horizontal.end());
    if (_vertical.size() > 1) slots.insert(slots.end(), _vertical.begin(), _vertical.end());
    return Match(std::move(slots));
}

// Walks the same way as GetMatchInPoint but only counts, so it leaves the buffers alone and can be
// const.
bool MatchFinder::HasMatchInPoint(const std::shared_ptr<Slot>& slot) const {
    if (!ValidForMatching(slot.get(), false)) return false;
    const SlotMatrix& field = *_game.Field;
    int horizontal = 0;
    int vertical = 0;
    for (const auto step : SideDirections) {
        int& count = step.x != 0 ? horizontal : vertical;
        for (auto position = slot->Position + step;; position = position + step) {
            const auto* next = BoardWalk::CellAt(field, position);
            if (!next || !ValidForMatching(next->get(), false) || !Matches(*slot, **next)) break;
            // The count covers both sides of an axis, and the second fitting cell on either axis
            // settles the answer without walking further.
            if (++count >= 2) return true;
        }
    }
    return false;
}

// Scores three of the four sides: both across the direction and the one straight ahead, leaving
// out the side behind. Going Down without a floor, two chips of the colour to the left and one
// below give 4 + 1 = 5. None gives 0.
int MatchFinder::GetPossibleMatches(const std::shared_ptr<Slot>& slot, ElementDirection direction, ElementColor color,
                                    std::string_view floor) const {
    const Slot* cell = slot.get();
    switch (direction) {
        case ElementDirection::Down:
        case ElementDirection::Up:
            return PossibleAxisMatch(cell, color, ElementDirection::Left, ElementDirection::Right, floor) +
                   PossibleSingleDirectionMatch(cell, color, direction, floor);
        case ElementDirection::Left:
        case ElementDirection::Right:
            return PossibleAxisMatch(cell, color, ElementDirection::Down, ElementDirection::Up, floor) +
                   PossibleSingleDirectionMatch(cell, color, direction, floor);
        case ElementDirection::None:
            break;
    }
    return 0;
}

int MatchFinder::GetPossibleMatches(const std::shared_ptr<Slot>& slot, ElementColor color,
                                    std::string_view floor) const {
    // The two axes together cover all four sides, so no direction is left out here.
    return GetPossibleHorizontalMatch(slot, color, floor) + GetPossibleVerticalMatch(slot, color, floor);
}

int MatchFinder::GetPossibleHorizontalMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                            std::string_view floor) const {
    return PossibleAxisMatch(slot.get(), color, ElementDirection::Left, ElementDirection::Right, floor);
}

int MatchFinder::GetPossibleVerticalMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                          std::string_view floor) const {
    return PossibleAxisMatch(slot.get(), color, ElementDirection::Down, ElementDirection::Up, floor);
}

// This and the other one-sided calls differ only in the direction they pass on, so a change to the
// scoring belongs in PossibleSingleDirectionMatch or below.
int MatchFinder::GetPossibleDownMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                      std::string_view floor) const {
    return PossibleSingleDirectionMatch(slot.get(), color, ElementDirection::Down, floor);
}

int MatchFinder::GetPossibleLeftMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                      std::string_view floor) const {
    return PossibleSingleDirectionMatch(slot.get(), color, ElementDirection::Left, floor);
}

int MatchFinder::GetPossibleUpMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                    std::string_view floor) const {
    return PossibleSingleDirectionMatch(slot.get(), color, ElementDirection::Up, floor);
}

int MatchFinder::GetPossibleRightMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                       std::string_view floor) const {
    return PossibleSingleDirectionMatch(slot.get(), color, ElementDirection::Right, floor);
}

int MatchFinder::GetPossibleMultipleDirectionsMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                                    const std::vector<ElementDirection>& directions,
                                                    std::string_view floor) const {
    int weight = 0;
    // A direction listed twice is scored twice, and an empty list gives 0.
    for (const auto direction : directions) weight += PossibleSingleDirectionMatch(slot.get(), color, direction, floor);
    return weight;
}

int MatchFinder::GetPossibleSingleDirectionMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                                 ElementDirection direction, std::string_view floor) const {
    return PossibleSingleDirectionMatch(slot.get(), color, direction, floor);
}

// Gives the bare colour score, with no floor bonus.
int MatchFinder::GetPossibleMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                  ElementDirection direction) const {
    return PossibleMatch(slot.get(), color, direction);
}

int MatchFinder::GetPossibleFloorMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                       ElementDirection direction, std::string_view floor) const {
    return PossibleFloorMatch(slot.get(), color, direction, floor);
}

// Counts the sides whose nearest cell shows the colour, from 0 to 4, without looking at the cell's
// own piece or any farther. A null slot has no neighbours and gives 0.
int MatchFinder::GetFutureMatches(const std::shared_ptr<Slot>& slot, ElementColor color) const {
    int count = 0;
    for (const auto direction :
         {ElementDirection::Down, ElementDirection::Left, ElementDirection::Up, ElementDirection::Right}) {
        if (CheckColorMatch(BoardWalk::Neighbour(*_game.Field, slot.get(), direction), color)) ++count;
    }
    return count;
}

bool MatchFinder::CheckColorMatch(const Slot* slot, ElementColor color) {
    if (!slot || !slot->Element) return false;
    const IElement* element = slot->Element.get();
    // The bare chip first: most cells hold one, and that cast is the quick one.
    const auto* chip = dynamic_cast<const Chip*>(element);
    if (!chip) {
        // A roped chip counts by its own colour. Only one layer is opened, so a chip under a rope
        // inside another rope does not count, and neither does one under any other decorator.
        const auto* rope = dynamic_cast<const RopeDecorator*>(element);
        if (!rope) return false;
        chip = dynamic_cast<const Chip*>(rope->GetElement().get());
    }
    return chip && chip->Color == color;
}

// The floor's type decides, not a stored name; a name other than the two known ones matches
// nothing.
bool MatchFinder::CheckFloorMatch(const Slot* slot, std::string_view floor) {
    if (!slot || !slot->Floor) return false;
    if (floor == OilFloor) return dynamic_cast<const Oil*>(slot->Floor.get()) != nullptr;
    if (floor == SpreadFloor) return dynamic_cast<const Spread*>(slot->Floor.get()) != nullptr;
    return false;
}

// Looks at up to two cells beyond the slot, not at the slot itself, and stops at the first that
// lacks the colour, a hole or the board's edge. The count is squared to give 0, 1 or 4, so a pair
// on one side outweighs single chips on two sides, 4 against 1 + 1.
int MatchFinder::PossibleMatch(const Slot* slot, ElementColor color, ElementDirection direction) const {
    if (!slot) return 0;
    int count = 0;
    for (const Slot* cell = slot; count < 2;) {
        cell = BoardWalk::Neighbour(*_game.Field, cell, direction);
        if (!CheckColorMatch(cell, color)) break;
        ++count;
    }
    return count * count;
}

int MatchFinder::PossibleFloorMatch(const Slot* slot, ElementColor color, ElementDirection direction,
                                    std::string_view floor) const {
    if (!slot) return 0;
    const int run = PossibleMatch(slot, color, direction);
    // A run of two walks four cells for its floor bonus.
    int bonus = 0;
    // The walk starts again from the slot and looks at the floor alone; cells past the coloured
    // ones earn the bonus whatever stands on them. A colour score of 4 with the floor under three
    // of the four cells gives 4 + 30 = 34.
    const Slot* cell = slot;
    for (int step = 0; step < run; ++step) {
        cell = BoardWalk::Neighbour(*_game.Field, cell, direction);
        // A hole or the board's edge ends the walk early and keeps the bonus gathered so far.
        if (!cell) break;
        if (CheckFloorMatch(cell, floor)) bonus += 10;
    }
    return run + bonus;
}

// An empty floor name means the floor plays no part, and the plain colour score is returned.
int MatchFinder::PossibleSingleDirectionMatch(const Slot* slot, ElementColor color, ElementDirection direction,
                                              std::string_view floor) const {
    return floor.empty() ? PossibleMatch(slot, color, direction) : PossibleFloorMatch(slot, color, direction, floor);
}

// Each side is scored on its own and the scores are added, so one chip on either side gives 2,
// while two on the same side give 4.
int MatchFinder::PossibleAxisMatch(const Slot* slot, ElementColor color, ElementDirection first,
                                   ElementDirection second, std::string_view floor) const {
    return PossibleSingleDirectionMatch(slot, color, first, floor) +
           PossibleSingleDirectionMatch(slot, color, second, floor);
}

}  // namespace Tidewell::Game
