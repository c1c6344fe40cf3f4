/*
 * Reports a lost level by number and pattern, with an optional subtype.
 */
#pragma once
#include <optional>
#include <string>

#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class LevelLoseEvent final : public EventOf<LevelLoseEvent> {
public:
    LevelLoseEvent() : EventOf("level_lose") {}

    std::optional<std::string> EventSubType;
    int LevelId = 0;
    int LevelPattern = 0;

    template <class JsonVisitor>
    void Fields(JsonVisitor& visitor) {
        // Type and stamp must be visited before the fields below, because the visiting order is
        // the order of the keys.
        Event::Fields(visitor);
        visitor("Subtype", EventSubType);
        visitor("Level", LevelId);
        visitor("LevelPattern", LevelPattern);
    }
};

}  // namespace Tidewell::TWSAnalytics
