/*
 * Describes a click by subtype, level and amount; Fields hands the base's type and stamp to the
 * visitor before these.
 */
#pragma once
#include <optional>
#include <string>

#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class GameClickEvent final : public EventOf<GameClickEvent> {
public:
    GameClickEvent() : EventOf("click_event") {}

    std::optional<std::string> EventSubType;
    int LevelId = 0;
    Analytics::LeftOutUnset<int> LevelPattern;
    int Amount = 0;

    template <class JsonVisitor>
    void Fields(JsonVisitor& visitor) {
        Event::Fields(visitor);
        // The key comes from this text, not from the member: EventSubType is sent as "subtype".
        visitor("Subtype", EventSubType);
        visitor("Level", LevelId);
        visitor("LevelPattern", LevelPattern);
        visitor("Amount", Amount);
    }
};

}  // namespace Tidewell::TWSAnalytics
