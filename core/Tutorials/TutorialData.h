#pragma once
// A game-scene tutorial step and the per-move record that binds it to a move. Stored in a level's tutorial
// file as camel-case JSON; enumerations as names (read in any case, numbers accepted).
#include <optional>
#include <string>
#include <vector>

#include "core/Levels/VectorIntConverter.h"
#include "core/Tutorials/TutorialOptions.h"
#include "platform/json/Enum.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2Int.h"

namespace Tidewell::Game {

enum class ExitConditionType { Click = 0, Confirm = 1, Move = 2 };
JSON_ENUM_NAMES(ExitConditionType, Click, Confirm, Move)

struct GameTutorialOptions : TutorialOptions {
    struct SlotPointerData {
        Render::Vector2Int SlotPointer;
        PointerOrientation Orientation = PointerOrientation::Top;
        JSON_FIELDS(SlotPointer, Orientation)
    };

    std::optional<std::string> Mechanics;
    std::optional<Render::Vector2Int> SlotPointer;
    std::optional<std::vector<SlotPointerData>> SlotPointerExtended;
    std::optional<std::vector<Render::Vector2Int>> ActiveSlots;  // absent: every cell
    std::optional<std::vector<Render::Vector2Int>> LightedSlots;
    ExitConditionType ExitCondition = ExitConditionType::Click;
    std::optional<std::vector<Render::Vector2Int>> Hint;
    bool PreventToggleMoving = false;

    // Its own members first, then the overlay step's.
    template <class JsonVisitor>
    void Fields(JsonVisitor& jsonVisitor) {
        jsonVisitor("Mechanics", Mechanics);
        jsonVisitor("SlotPointer", SlotPointer);
        jsonVisitor("SlotPointerExtended", SlotPointerExtended);
        jsonVisitor("ActiveSlots", ActiveSlots);
        jsonVisitor("LightedSlots", LightedSlots);
        jsonVisitor("ExitCondition", ExitCondition);
        jsonVisitor("Hint", Hint);
        jsonVisitor("PreventToggleMoving", PreventToggleMoving);
        TutorialOptions::Fields(jsonVisitor);
    }
};

struct TutorialData {
    int Move = 0;  // counted from 1: shown once Move - 1 moves were made
    std::optional<GameTutorialOptions> Options;
    JSON_FIELDS(Move, Options)
};

}  // namespace Tidewell::Game
