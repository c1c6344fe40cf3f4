#pragma once
// The goal of putting the volcanoes out: only an active volcano (above level 1) counts, at set-up and when
// removed. Removing an inactive one asks for one more, which the removal does.
#include "board/Tasks/BaseTask.h"

#include <memory>

namespace Tidewell::Game {

class CollectVolcanoesTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) override;
    void Setup(Tidewell::Game::Game& game) override;
};

}  // namespace Tidewell::Game
