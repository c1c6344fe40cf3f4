/*
 * Reports a used booster together with the level it was used in; the booster's type travels under
 * the key "reference", not under its member's name.
 */
#pragma once
#include <optional>
#include <string>

#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class BoosterUseEvent final : public EventOf<BoosterUseEvent> {
public:
    BoosterUseEvent() : EventOf("booster_use") {}

    int LevelId = 0;
    int LevelPattern = 0;
    std::optional<std::string> BoosterType;

    template <class JsonVisitor>
    void Fields(JsonVisitor& visitor) {
        // Runs first so that type and stamp precede the event's own keys.
        Event::Fields(visitor);
        visitor("Level", LevelId);
        visitor("LevelPattern", LevelPattern);
        visitor("Reference", BoosterType);
    }
};

}  // namespace Tidewell::TWSAnalytics
