#pragma once
// The goal of freeing every pad floor tile. The pad steps increase it directly, so no removed node counts.
#include "board/Tasks/BaseTask.h"

#include <memory>

namespace Tidewell::Game {

class FreeFloorTilesTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool Validate(const std::shared_ptr<INode>& /*node*/, const RemoveElementOptions& /*options*/) override {
        return false;
    }
    // Without a stated amount the goal asks for every pad on the board.
    void Setup(Tidewell::Game::Game& game) override;
};

}  // namespace Tidewell::Game
