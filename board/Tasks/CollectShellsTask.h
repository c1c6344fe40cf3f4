#pragma once
// The goal of clearing the shells: a shell counts when its last level goes, or whole when a destroyer takes it.
#include "board/Tasks/BaseTask.h"

#include <memory>

namespace Tidewell::Game {

class CollectShellsTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) override;
    void Setup(Tidewell::Game::Game& game) override;
};

}  // namespace Tidewell::Game
