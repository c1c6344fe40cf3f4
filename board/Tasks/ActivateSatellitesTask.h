#pragma once
// The goal of activating the satellites; nothing raises it, so no removed node counts.
#include "board/Tasks/BaseTask.h"

#include <memory>

namespace Tidewell::Game {

class ActivateSatellitesTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool Validate(const std::shared_ptr<INode>& /*node*/, const RemoveElementOptions& /*options*/) override {
        return false;
    }
    void Setup(Tidewell::Game::Game& game) override;
};

}  // namespace Tidewell::Game
