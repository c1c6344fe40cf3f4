/*
 * Describes the start of a level as an event of kind "level_start", writing the base event's
 * fields ahead of its own two numbers.
 */
#pragma once
#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class LevelStartEvent final : public EventOf<LevelStartEvent> {
public:
    LevelStartEvent() : EventOf("level_start") {}

    int LevelId = 0;
    int LevelPattern = 0;

    // The order of the visitor calls is the order of the fields, and both numbers go out even when
    // zero.
    template <class JsonVisitor>
    void Fields(JsonVisitor& visitor) {
        Event::Fields(visitor);
        visitor("Level", LevelId);
        visitor("LevelPattern", LevelPattern);
    }
};

}  // namespace Tidewell::TWSAnalytics
