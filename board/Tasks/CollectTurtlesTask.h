#pragma once
// The goal of collecting the turtles. Color is kept for the icon; nothing sets it.
#include "board/Tasks/BaseTask.h"

#include <memory>

namespace Tidewell::Game {

class CollectTurtlesTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool Color = false;

    bool Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) override;
    void Setup(Tidewell::Game::Game& game) override;
};

}  // namespace Tidewell::Game
