#pragma once
// The goal of spreading the spread floor; it asks for the amount it was made with.
#include "board/Tasks/BaseTask.h"

#include <memory>

namespace Tidewell::Game {

class SpreadFloorTilesTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) override;
    void Setup(Tidewell::Game::Game& /*game*/) override {}
};

}  // namespace Tidewell::Game
