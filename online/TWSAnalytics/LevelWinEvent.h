/*
 * Describes a won level as an event of kind "level_win". The caller fills the public fields, and
 * Fields hands them to a visitor after those of the base event.
 */
#pragma once
#include <optional>
#include <string>

#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class LevelWinEvent final : public EventOf<LevelWinEvent> {
public:
    LevelWinEvent() : EventOf("level_win") {}

    std::optional<std::string> EventSubType;
    int LevelId = 0;
    int LevelPattern = 0;
    // Amount and Reference use a wrapper type that can stay unset, so zero remains a real value;
    // LevelId and LevelPattern have no unset state and default to 0.
    Analytics::LeftOutUnset<int> Amount;
    Analytics::LeftOutUnset<int> Reference;

    template <class JsonVisitor>
    void Fields(JsonVisitor& visitor) {
        Event::Fields(visitor);
        visitor("Subtype", EventSubType);
        visitor("Level", LevelId);
        visitor("LevelPattern", LevelPattern);
        visitor("Amount", Amount);
        visitor("Reference", Reference);
    }
};

}  // namespace Tidewell::TWSAnalytics
