#pragma once
// A level's board as its level text gives it (LevelBoardReader) and as the level editor saves it
// (LevelBoardWriter): the colour weights, one board per pattern with its queues, the settings and the goals.
#include "board/Elements/Base/ElementColor.h"
#include "board/LevelSettings.h"
#include "board/Slot.h"
#include "board/Tasks/ITask.h"
#include "core/Game/BoosterType.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tidewell::Game {

// One pattern: its board, linked and ringed with ghost cells, and its queues.
struct LevelPattern {
    std::shared_ptr<SlotMatrix> Field = std::make_shared<SlotMatrix>();
    std::vector<ElementColor> ColorsQueue;                 // the preset colours of the first launches
    std::vector<std::optional<BoosterType>> BoosterQueue;  // one per accrued bonus; none: the draw decides
};

struct LevelBoard {
    std::vector<int> Generator;  // colour weights by ElementColor value; empty: the default colours
    std::vector<LevelPattern> Patterns;
    Tidewell::Game::LevelSettings Settings;
    std::vector<std::shared_ptr<ITask>> Tasks;  // in the text's order, not yet set up
    int Time = 0;                               // when the text was made, Unix seconds
};

}  // namespace Tidewell::Game
