#pragma once
// Finds the matches on the board: straight runs of three or more pieces that match each other, in rows and
// columns, runs that share a cell merged into one group. It also weighs, for the move search and the Joker's
// colour, how many pieces of a colour lie next to a cell and whether those cells carry a floor of a kind.
// It reads Game.Field on every call and changes nothing on it. Its work lists are reused from call to call,
// so it is not re-entrant (the board runs on the main thread).
#include "board/Elements/Base/ElementColor.h"
#include "board/Elements/Base/ElementDirection.h"
#include "board/Game.h"
#include "board/Queries/Match.h"
#include "board/Slot.h"
#include "platform/inject/Inject.h"
#include "platform/render/Vector2Int.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Tidewell::Game {

class MatchFinder {
public:
    INJECT(MatchFinder(Tidewell::Game::Game& game)) : _game(game) {}

    // The floor kinds the weights ask about; an empty text asks about none.
    static constexpr std::string_view OilFloor = "oil";
    static constexpr std::string_view SpreadFloor = "spread";

    // Right, down, left, up, as grid steps with y growing upward.
    static constexpr std::array<Render::Vector2Int, 4> SideDirections{
        {Render::Vector2Int{1, 0}, Render::Vector2Int{0, -1}, Render::Vector2Int{-1, 0}, Render::Vector2Int{0, 1}}};

    // Every match on the board now: row runs first (top row first), then column runs (left column first),
    // each merged group at the place of its earliest run.
    std::vector<Match> GetMatches();
    // The cell holds a piece that matches and is settled, or, with `withMoving`, one that is still moving.
    static bool ValidSlotForMatching(const std::shared_ptr<Slot>& slot, bool withMoving);
    // The two cells' pieces match each other, both ways.
    static bool HasMatch(const std::shared_ptr<Slot>& slot, const std::shared_ptr<Slot>& anotherSlot);
    // The cross of runs through one cell: the cell, then its row run, then its column run (each when it holds
    // two cells or more besides the cell); none when neither run does.
    std::optional<Match> GetMatchInPoint(const std::shared_ptr<Slot>& slot);
    bool HasMatchInPoint(const std::shared_ptr<Slot>& slot) const;

    // The weight of a piece of `color` coming to rest in `slot` after moving in `direction`: both sides across
    // the way it came, and the run ahead along it. One matching piece on each side weighs 1 + 1, two on one
    // side 4. `floor` adds 10 for each cell of a run that lies on a floor of that kind.
    int GetPossibleMatches(const std::shared_ptr<Slot>& slot, ElementDirection direction, ElementColor color,
                           std::string_view floor = {}) const;
    int GetPossibleMatches(const std::shared_ptr<Slot>& slot, ElementColor color, std::string_view floor = {}) const;
    int GetPossibleHorizontalMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                   std::string_view floor = {}) const;
    int GetPossibleVerticalMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                 std::string_view floor = {}) const;
    int GetPossibleDownMatch(const std::shared_ptr<Slot>& slot, ElementColor color, std::string_view floor = {}) const;
    int GetPossibleLeftMatch(const std::shared_ptr<Slot>& slot, ElementColor color, std::string_view floor = {}) const;
    int GetPossibleUpMatch(const std::shared_ptr<Slot>& slot, ElementColor color, std::string_view floor = {}) const;
    int GetPossibleRightMatch(const std::shared_ptr<Slot>& slot, ElementColor color, std::string_view floor = {}) const;
    int GetPossibleMultipleDirectionsMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                           const std::vector<ElementDirection>& directions,
                                           std::string_view floor = {}) const;
    int GetPossibleSingleDirectionMatch(const std::shared_ptr<Slot>& slot, ElementColor color,
                                        ElementDirection direction, std::string_view floor = {}) const;
    // 0, 1 or 4: the square of the matching pieces in a row from the cell that way, two at most.
    int GetPossibleMatch(const std::shared_ptr<Slot>& slot, ElementColor color, ElementDirection direction) const;
    // The run's weight, plus 10 for each of its cells on a floor of the kind (four cells walked for a run of 4).
    int GetPossibleFloorMatch(const std::shared_ptr<Slot>& slot, ElementColor color, ElementDirection direction,
                              std::string_view floor) const;
    // 0 to 4: the side neighbours that hold a chip of the colour.
    int GetFutureMatches(const std::shared_ptr<Slot>& slot, ElementColor color) const;
    // A chip of the colour, bare or in a rope.
    static bool CheckColorMatch(const Slot* slot, ElementColor color);
    // The cell's floor is an oil tile for "oil", a spread tile for "spread"; false for any other text.
    static bool CheckFloorMatch(const Slot* slot, std::string_view floor);

private:
    int PossibleMatch(const Slot* slot, ElementColor color, ElementDirection direction) const;
    int PossibleFloorMatch(const Slot* slot, ElementColor color, ElementDirection direction,
                           std::string_view floor) const;
    int PossibleSingleDirectionMatch(const Slot* slot, ElementColor color, ElementDirection direction,
                                     std::string_view floor) const;
    int PossibleAxisMatch(const Slot* slot, ElementColor color, ElementDirection first, ElementDirection second,
                          std::string_view floor) const;
    // One step of a row or column scan over the cell at `index` (none past the edge).
    void ScanStep(const SlotMatrix& field, int index, bool valid, int& previous);

    Tidewell::Game::Game& _game;
    // Work lists, cleared by each call that uses them. Runs hold storage indices of the board's cells.
    std::vector<std::shared_ptr<Slot>> _horizontal;
    std::vector<std::shared_ptr<Slot>> _vertical;
    std::vector<std::vector<int>> _lines;
    std::vector<int> _line;
};

}  // namespace Tidewell::Game
