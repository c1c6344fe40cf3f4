#pragma once
// The goal of the charges: an armed charge (level 2) counts when it goes.
#include "board/Tasks/BaseTask.h"

#include <memory>

namespace Tidewell::Game {

class CollectChargesTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) override;
    void Setup(Tidewell::Game::Game& game) override;
};

}  // namespace Tidewell::Game
