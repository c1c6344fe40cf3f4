#pragma once
// A game-scene tutorial step and the per-move record that binds it to a move. Stored in a level's tutorial
// file as camel-case JSON; enumerations as names (read in any case, numbers accepted).
#include <optional>
#include <string>
#include <vector>

#include "core/Tutorials/TutorialOptions.h"
#include "platform/render/Vector2Int.h"

namespace Tidewell::Game {

enum class ExitConditionType { Click = 0, Confirm = 1, Move = 2 };

struct GameTutorialOptions : TutorialOptions {
    struct SlotPointerData {
        Render::Vector2Int SlotPointer;
        PointerOrientation Orientation = PointerOrientation::Top;
    };

    std::optional<std::string> Mechanics;
    std::optional<Render::Vector2Int> SlotPointer;
    std::optional<std::vector<SlotPointerData>> SlotPointerExtended;
    std::optional<std::vector<Render::Vector2Int>> ActiveSlots;  // absent: every cell
    std::optional<std::vector<Render::Vector2Int>> LightedSlots;
    ExitConditionType ExitCondition = ExitConditionType::Click;
    std::optional<std::vector<Render::Vector2Int>> Hint;
    bool PreventToggleMoving = false;
};

struct TutorialData {
    int Move = 0;  // counted from 1: shown once Move - 1 moves were made
    std::optional<GameTutorialOptions> Options;
};

}  // namespace Tidewell::Game
