#pragma once
// The goal of opening the boxes. Color tells the icon whether the board holds a coloured box.
#include "board/Tasks/BaseTask.h"

#include <memory>

namespace Tidewell::Game {

class CollectBoxesTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool Color = false;  // the board holds a coloured box

    bool Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) override;
    void Setup(Tidewell::Game::Game& game) override;
};

}  // namespace Tidewell::Game
