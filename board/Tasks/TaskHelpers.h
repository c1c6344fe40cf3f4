#pragma once
// What the goal entries of the level's windows and panels show of a goal: its icon's sprite name and its
// translated description. A goal kind missing from the tables (or a description the kind has none of) throws
// std::invalid_argument("Unknown task type").
#include "board/Tasks/ITask.h"

#include <string>

namespace Tidewell::Game {

class TaskHelpers {
public:
    // The board is not consulted: the icon follows from the goal alone.
    static std::string GetTaskIconNameByTask(const ITask& task, const Tidewell::Game::Game& game);
    static std::string GetTaskDescriptionByTask(const ITask& task);
};

}  // namespace Tidewell::Game
