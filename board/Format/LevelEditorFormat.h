#pragma once
// The level text the level editor saves and the game reads (docs/level-format.md): the colour weights, one
// board per pattern, the level's settings, its goals and when the text was made. Members are written in camel
// case ("colorsQueue", "stars1Score") in this order; the defaults are those of a new editor level.
#include "platform/json/Fields.h"
#include "platform/json/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace Tidewell::Game {

// One piece, decorator or floor tile of a cell: its kind and the parameters that kind takes.
struct LevelPieceFormat {
    std::string Kind;
    std::optional<std::string> Color;      // a colour name: "purple" ... "cyan"
    std::optional<std::string> Direction;  // "down", "left", "up" or "right"
    std::optional<int> Level;
    std::optional<int> Size;  // lanes of a strip
    std::optional<bool> Mark;
    std::optional<std::vector<std::string>> Colors;  // the colours a container wants, in order

    JSON_FIELDS(Kind, Color, Direction, Level, Size, Mark, Colors)
};

// One cell of a pattern; a member left out is the cell's default (no piece, flags off, launching down).
struct LevelCellFormat {
    std::optional<LevelPieceFormat> Element;
    std::optional<std::vector<LevelPieceFormat>> Decorators;  // around the element, outermost first
    std::optional<LevelPieceFormat> Floor;
    std::optional<bool> Emitter;
    std::optional<int> EscortEmitter;  // the escorts the cell releases
    std::optional<std::string> EmitDirection;
    std::optional<std::string> Turn;                // the turn arrow's direction
    std::optional<std::vector<std::string>> Route;  // the sides the escort route joins, in order
    std::optional<bool> Closed;
    std::optional<bool> Water;
    std::optional<bool> Exit;
    std::optional<bool> TrapLock;
    std::optional<bool> TrapSleep;

    JSON_FIELDS(Element, Decorators, Floor, Emitter, EscortEmitter, EmitDirection, Turn, Route, Closed, Water, Exit,
                TrapLock, TrapSleep)
};

// One pattern: its size, its cells (rows of cells, top row first, null where the board has no cell), the
// preset colours of its first moves and the booster of each accrued bonus.
struct LevelEditorFormatField {
    static constexpr int MinWidth = 2;
    static constexpr int MaxWidth = 12;
    static constexpr int MinHeight = 2;
    static constexpr int MaxHeight = 9;
    static constexpr int NoBooster = -1;

    int Width = 9;
    int Height = 9;
    Json::Value Cells;                      // rows of LevelCellFormat
    std::vector<int> ColorsQueue;           // ElementColor values
    std::vector<int> BoosterQueue{-1, -1};  // BoosterType values, -1 for none

    JSON_FIELDS(Width, Height, Cells, ColorsQueue, BoosterQueue)
};

struct LevelEditorFormatSettings {
    int Moves = 20;
    int Stars1Score = 100;
    int Stars2Score = 200;
    int Stars3Score = 300;
    int BoosterMoves = 10;
    int BoosterJoker = 65;
    int BoosterBomb = 25;
    int BoosterRow = 10;  // the police's weight
    int ChipProbabilityBump = 1;
    // Numbers the editor does not edit, kept when a level sets them.
    std::optional<int> ColorSeed;
    std::optional<int> ArrowScore;

    JSON_FIELDS(Moves, Stars1Score, Stars2Score, Stars3Score, BoosterMoves, BoosterJoker, BoosterBomb, BoosterRow,
                ChipProbabilityBump, ColorSeed, ArrowScore)
};

struct LevelEditorFormatTaskData {
    int Type = -1;   // the element, decorator, colour or container kind counted; -1 when the goal needs none
    int Amount = 0;  // 0: all of them on the board

    JSON_FIELDS(Type, Amount)
};

struct LevelEditorFormatTask {
    int Type = 0;  // the goal kind
    LevelEditorFormatTaskData Data;

    JSON_FIELDS(Type, Data)
};

struct LevelEditorFormatSystem {
    int Time = 0;  // when the text was made, Unix seconds

    JSON_FIELDS(Time)
};

struct LevelEditorFormat {
    std::vector<int> Generator{1, 1, 1, 1, 1, 0, 0};                         // weight by ElementColor value
    std::vector<LevelEditorFormatField> Patterns{LevelEditorFormatField{}};  // the text's "fields"
    LevelEditorFormatSettings Settings;
    std::vector<LevelEditorFormatTask> Tasks;
    LevelEditorFormatSystem System;

    // Written out for the key "Fields", which would clash with this function's name.
    template <class V>
    void Fields(V& v) {
        v("Generator", Generator);
        v("Fields", Patterns);
        v("Settings", Settings);
        v("Tasks", Tasks);
        v("System", System);
    }
};

}  // namespace Tidewell::Game
