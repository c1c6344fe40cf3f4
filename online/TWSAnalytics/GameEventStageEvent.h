/*
 * Serves both ends of a live event with one type: the stage given to the constructor fixes the
 * kind, and both kinds carry the same two category fields.
 */
#pragma once
// A live event's start ("event_start") or finish ("event_finish").
#include <optional>
#include <string>

#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class GameEventStageEvent final : public EventOf<GameEventStageEvent> {
public:
    enum class Stage { Start, Finish };

    explicit GameEventStageEvent(Stage stage) : EventOf(stage == Stage::Start ? "event_start" : "event_finish") {}

    std::optional<std::string> Category;
    std::optional<std::string> CategoryId;

    JSON_FIELDS_DERIVED(Event, Category, CategoryId)
};

}  // namespace Tidewell::TWSAnalytics
