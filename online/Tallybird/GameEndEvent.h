/*
 * Describes the end of a level as an event of kind "game_end".
 */
#pragma once
#include <optional>
#include <vector>

#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class GameEndEvent final : public EventOf<GameEndEvent> {
public:
    GameEndEvent() : EventOf("game_end") {}

    int LevelId = 0;
    int LevelTime = 0;
    int Cohort = 0;
    int Conversion = 0;
    int AbTest = 0;
    std::optional<std::vector<int>> Boosters;

    // The order matters: AbTest precedes Boosters here, while GameStageEvent lists them the other
    // way round.
    JSON_FIELDS_DERIVED(Event, LevelId, LevelTime, Cohort, Conversion, AbTest, Boosters)
};

}  // namespace Tidewell::Tallybird
