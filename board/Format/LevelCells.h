#pragma once
// One cell of a level text and the board cell it stands for: the piece with its decorators, the floor tile and
// the cell's flags. The kinds and their parameters are listed in docs/level-format.md.
#include "board/Format/LevelEditorFormat.h"
#include "board/Slot.h"

#include <optional>
#include <string>

namespace Tidewell::Game {

class LevelCells {
public:
    // Fills a new cell from `cell`. What does not read comes back as the member that is wrong and why
    // ("element.level: 5 is outside 1 to 4"), and the cell is then left part-filled.
    static std::optional<std::string> Read(const LevelCellFormat& cell, Slot& slot);
    // The level content of a cell: what play adds (a launch in progress, counts, locks) is left out. Throws
    // std::invalid_argument for what no level holds: a hint copy, a trap's own rope or dirt, a piece of another
    // kind, a piece of a kind that moves without its direction.
    static LevelCellFormat Write(const Slot& slot);
};

}  // namespace Tidewell::Game
