#pragma once
// The goal of collecting chips of one colour; a chip that leaves the board without being destroyed does not count.
#include "board/Elements/Base/ElementColor.h"
#include "board/Tasks/BaseTask.h"

#include <memory>

namespace Tidewell::Game {

class CollectChipsTask : public BaseTask {
public:
    CollectChipsTask(int amount, ElementColor color) : BaseTask(amount), Color(color) {}

    ElementColor Color;

    bool Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) override;
    void Setup(Tidewell::Game::Game& game) override;
};

}  // namespace Tidewell::Game
