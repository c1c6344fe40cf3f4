/*
 * Describes one step of the tutorial as an event of kind "tutorial_step", with its own fields
 * following those of the base event.
 */
#pragma once
#include <optional>
#include <string>

#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class TutorialStepEvent final : public EventOf<TutorialStepEvent> {
public:
    TutorialStepEvent() : EventOf("tutorial_step") {}

    // Starts unset, which is distinct from an empty text; the two numbers start at 0.
    std::optional<std::string> EventSubType;
    int LevelId = 0;
    int Amount = 0;

    template <class JsonVisitor>
    void Fields(JsonVisitor& visitor) {
        Event::Fields(visitor);
        visitor("Subtype", EventSubType);
        visitor("Level", LevelId);
        visitor("Amount", Amount);
    }
};

}  // namespace Tidewell::TWSAnalytics
