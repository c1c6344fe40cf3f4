#pragma once
// The life of a board command as the callbacks it hands out see it: the views' completions and the routines
// on the shared runner, which outlives the scene, do nothing once the command has ended with its scene.
#include "core/RoutineRunner/IRoutineRunner.h"

#include <functional>
#include <memory>

namespace Tidewell::Game {

class CommandLife {
public:
    CommandLife() = default;
    CommandLife(const CommandLife&) = delete;
    CommandLife& operator=(const CommandLife&) = delete;

    // `action`, to be called while the owner lives; afterwards a call does nothing.
    std::function<void()> Guard(std::function<void()> action) const;
    // Calls `action` right after the engine's next fixed step (a physics step), if the owner still lives.
    void AfterPhysicsStep(IRoutineRunner& runner, std::function<void()> action) const;

private:
    std::shared_ptr<const char> _token = std::make_shared<const char>('\0');
};

}  // namespace Tidewell::Game
