#pragma once
// A removed node counts for every unfinished goal that accepts it, each goal announcing its progress.
#include <memory>

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class UpdateTasksCommand {
public:
    INJECT(UpdateTasksCommand(Game& game, std::shared_ptr<TaskUpdateSignal> taskUpdateSignal,
                              std::shared_ptr<TaskCollectSignal> taskCollectSignal))
        : _game(game), _taskUpdateSignal(std::move(taskUpdateSignal)),
          _taskCollectSignal(std::move(taskCollectSignal)) {}

    void Execute(const std::shared_ptr<INode>& node, const std::shared_ptr<Slot>& slot,
                 const RemoveElementOptions& options);

private:
    Game& _game;
    std::shared_ptr<TaskUpdateSignal> _taskUpdateSignal;
    std::shared_ptr<TaskCollectSignal> _taskCollectSignal;
};

}  // namespace Tidewell::Game
