#pragma once
// The goal of filling the containers: a container counts when it goes with no colour left to want.
#include "board/Tasks/BaseTask.h"

#include <memory>

namespace Tidewell::Game {

class CollectContainersTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) override;
    void Setup(Tidewell::Game::Game& game) override;
};

}  // namespace Tidewell::Game
