#pragma once
// One pattern of the edited level as the grid shows it: its size, its cells row by row from the top left (none
// where the board has no cell), and its chip and booster queues. A brush command changes one cell.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Elements/Base/ElementDirection.h"
#include "board/Format/LevelEditorFormat.h"
#include "editor/CellCommand.h"
#include "platform/json/Value.h"

namespace Tidewell::LevelEditor {

struct EditorPattern {
    int Width = 9;
    int Height = 9;
    std::vector<std::optional<Game::LevelCellFormat>> Cells;
    std::vector<int> ColorsQueue;
    std::vector<int> BoosterQueue{-1, -1};

    // Every cell there and empty.
    static EditorPattern Make(int width, int height);
    // Keeps the cells that stay inside; new ones are empty cells.
    void Resize(int width, int height);

    // The level text's "cells": rows of cells, null for no cell, a cell's defaults left out.
    Json::Value CellsValue() const;
    Game::LevelEditorFormatField ToFormat() const;
    // What of a pattern's text does not read as a grid, as the member and why; `out` is written on success.
    static std::optional<std::string> FromFormat(const Game::LevelEditorFormatField& field, EditorPattern& out);

    // The command at a cell, pressed with "left" (the command), "right" (the cell emptied) or "middle" (the cell
    // taken off the board or put back). True when the cell changed.
    bool Apply(const CellCommand& command, Game::ElementDirection direction, int index, const std::string& button);

    static std::optional<std::string> DirectionName(Game::ElementDirection direction);
    // Reads a level text as the editor keeps it; the error names what is wrong (the text, its JSON, a field of a
    // size no board has, a cell or a board the game does not read) and `out` is then left alone.
    static std::optional<std::string> ReadLevelText(std::string_view text, Game::LevelEditorFormat& out);
};

}  // namespace Tidewell::LevelEditor
