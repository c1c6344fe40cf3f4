#pragma once
// A level's start ("game_start") or failure ("game_fail"). Its end has its own class: GameEndEvent writes
// the test group before the boosters.
#include <optional>
#include <vector>

#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class GameStageEvent final : public EventOf<GameStageEvent> {
public:
    enum class Stage { Start, Fail };

    explicit GameStageEvent(Stage stage) : EventOf(stage == Stage::Start ? "game_start" : "game_fail") {}

    int LevelId = 0;
    int LevelTime = 0;
    int Cohort = 0;
    int Conversion = 0;
    std::optional<std::vector<int>> Boosters;
    int AbTest = 0;

    JSON_FIELDS_DERIVED(Event, LevelId, LevelTime, Cohort, Conversion, Boosters, AbTest)
};

}  // namespace Tidewell::Tallybird
