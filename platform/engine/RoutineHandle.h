#pragma once
// Names one started routine, to stop it through its host. A handle never dangles: once its routine
// has ended or was stopped, the handle names nothing and stopping it does nothing.
#include <cstdint>

namespace Engine {

struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    std::uint32_t scheduler = 0;  // 0: names no routine

    bool IsValid() const { return scheduler != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace Engine
