#pragma once
// The goals of a level text: each goal kind of the level editor's goal list, written as a goal type and, for
// the kinds that count one sort of piece, the piece's data type, stands for one goal class. Goal type 6 with a
// data type from 0 to 6 collects the chips of that ElementColor.
#include "board/Format/LevelEditorFormat.h"
#include "board/Tasks/ITask.h"

#include <memory>

namespace Tidewell::Game {

class LevelTasks {
public:
    // A new goal asking for the entry's amount; none when no goal kind has that type and data type.
    static std::shared_ptr<ITask> Create(const LevelEditorFormatTask& entry);
    // The entry that makes a goal like this one, with its required amount. Throws std::invalid_argument("Unknown
    // task type") for a goal class of no goal kind.
    static LevelEditorFormatTask Describe(const ITask& task);
};

}  // namespace Tidewell::Game
