/*
 * Ties callbacks to their owner through a weak reference to its token, which dies with the
 * CommandLife.
 */
#include "board/Motion/CommandLife.h"

#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

#include <utility>

namespace Tidewell::Game {

namespace {

// The parameters are taken by value, so the coroutine's frame keeps them across the wait.
Engine::Routine AfterStep(std::weak_ptr<const char> life, std::function<void()> action) {
    co_await Engine::WaitFixedStep{};
    if (!life.expired()) action();
}

}  // namespace

std::function<void()> CommandLife::Guard(std::function<void()> action) const {
    return [life = std::weak_ptr<const char>(_token), action = std::move(action)] {
        if (!life.expired()) action();
    };
}

void CommandLife::AfterPhysicsStep(IRoutineRunner& runner, std::function<void()> action) const {
    runner.StartRoutine(AfterStep(_token, std::move(action)));
}

}  // namespace Tidewell::Game
