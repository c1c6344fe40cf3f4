#pragma once
// One record of the backend's event manifest, read-only once loaded. Times are whole Unix seconds; an absent
// processing or rewarding time is 0.
#include <cstdint>
#include <optional>
#include <string>

#include "core/Player/PayerType.h"
#include "events/GameEventData.h"

namespace Tidewell::Events {

struct GameEventPrototype {
    int Id = 0;
    std::string Type;
    int MinLevel = 0;  // 0: no lower bound
    int MaxLevel = 0;  // 0: no upper bound
    std::string MinVersion;
    std::string MaxVersion;
    std::optional<Tidewell::PayerType> PayerType;
    std::int64_t StartTime = 0;
    std::optional<std::int64_t> ProcessingTime;
    std::optional<std::int64_t> RewardingTime;
    std::int64_t FinishTime = 0;
    GameEventData Data;
};

}  // namespace Tidewell::Events
