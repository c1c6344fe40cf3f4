#pragma once
// The goal of clearing the buoys: a buoy counts when its last level goes, or whole when a blast or a
// destroyer takes it. Color tells the icon whether the board holds a coloured buoy.
#include "board/Tasks/BaseTask.h"

#include <memory>

namespace Tidewell::Game {

class CollectBuoysTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool Color = false;  // the board holds a coloured buoy

    bool Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) override;
    void Setup(Tidewell::Game::Game& game) override;
};

}  // namespace Tidewell::Game
