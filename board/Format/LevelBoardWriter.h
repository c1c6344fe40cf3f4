#pragma once
// Writes a level's board as the level text LevelBoardReader reads (docs/level-format.md), so the level editor
// can save what it edits: the inside of each pattern's ghost ring cell by cell, its queues, the colour weights,
// the settings, the goals with the amounts they ask for and the time.
//
// What a board gets from its play or its reading is not written: the ghost cells (the ring and those behind
// emitters, made again when the text is read), the goals' progress, a launch in progress, counts and locks.
// Write a board before its goals are set up, so that a goal asking for all pieces of its kind still does.
#include "board/Format/LevelBoard.h"
#include "board/Format/LevelEditorFormat.h"

#include <string>

namespace Tidewell::Game {

class LevelBoardWriter {
public:
    // Throws std::invalid_argument for what no level text holds: a pattern whose size within its ring is not 2 to
    // 12 by 2 to 9 cells, and the pieces and goals LevelCells::Write and LevelTasks::Describe refuse.
    static LevelEditorFormat ToFormat(const LevelBoard& board);
    // The compact text of ToFormat.
    static std::string Write(const LevelBoard& board);
};

}  // namespace Tidewell::Game
