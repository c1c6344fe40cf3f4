#pragma once
// The kind-specific extra data of a manifest record. Only ResourceType has a reader (the cascading award).
#include <vector>

namespace Tidewell::Events {

struct GameEventData {
    int ResourceType = 0;
    int Multiplier = 0;
    std::vector<int> Levels;
    int Cohort = 0;
};

}  // namespace Tidewell::Events
