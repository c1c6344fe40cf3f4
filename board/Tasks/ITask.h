#pragma once
// A level goal: counts removed nodes against a required amount.
#include "board/Elements/Base/INode.h"
#include "board/RemoveElementOptions.h"

#include <memory>

namespace Tidewell::Game {

class Game;

class ITask {
public:
    ITask() = default;
    ITask(const ITask&) = default;
    ITask& operator=(const ITask&) = default;
    virtual ~ITask() = default;

    virtual int CurrentAmount() const = 0;
    virtual int RequiredAmount() const = 0;
    virtual int RemainingAmount() const = 0;
    virtual bool Completed() const = 0;
    virtual void Increase() = 0;
    virtual void Complete() = 0;
    // Whether this removed node counts for the goal.
    virtual bool Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) = 0;
    // Runs once at level set-up.
    virtual void Setup(Tidewell::Game::Game& game) = 0;
};

}  // namespace Tidewell::Game
