#pragma once
// Reads the board of a level text (docs/level-format.md): the colour weights, every pattern's board with its
// ghost ring, linked as play needs it, and its queues, the settings and the goals.
//
// The text comes from outside, so anything that does not read fails the whole of it with one message naming
// the member ("fields[0].cells[2][4].element.level: 5 is outside 1 to 4"), and nothing of it is kept.
#include "board/Format/LevelBoard.h"
#include "core/Levels/Level.h"
#include "platform/json/Result.h"

#include <string_view>

namespace Tidewell::Game {

class LevelBoardReader {
public:
    // The level file gives a board at all: colour weights, patterns or goals. Levels as shipped give none.
    static bool HasBoard(const LevelData& data);
    // The members a level file's reading kept. `out` is written only on success.
    static Json::Result Read(const LevelData& data, LevelBoard& out);
    // A whole level text, read as level files are.
    static Json::Result ReadText(std::string_view text, LevelBoard& out);
};

}  // namespace Tidewell::Game
