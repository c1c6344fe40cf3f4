#pragma once
// The counting part every goal shares; what counts, and the set-up, belong to each goal kind.
#include "board/Tasks/ITask.h"

#include <algorithm>

namespace Tidewell::Game {

class BaseTask : public ITask {
public:
    explicit BaseTask(int amount) : _requiredAmount(amount) {}

    int CurrentAmount() const final { return _currentAmount; }
    int RequiredAmount() const final { return _requiredAmount; }
    int RemainingAmount() const final { return std::max(0, _requiredAmount - _currentAmount); }
    bool Completed() const final { return _currentAmount >= _requiredAmount; }
    void Increase() final { ++_currentAmount; }
    void Complete() final { _currentAmount = _requiredAmount; }
    void IncreaseRemaining() { ++_requiredAmount; }

protected:
    int _currentAmount = 0;
    int _requiredAmount = 0;
};

}  // namespace Tidewell::Game
