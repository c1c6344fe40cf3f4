#pragma once
// The goal of clearing the oil floor tiles.
#include "board/Tasks/BaseTask.h"

#include <memory>

namespace Tidewell::Game {

class CollectOilTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) override;
    void Setup(Tidewell::Game::Game& game) override;
};

}  // namespace Tidewell::Game
