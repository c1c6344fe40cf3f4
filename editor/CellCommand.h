#pragma once
// What a click of the brush does to a cell: erase it, or toggle a piece, a decorator, a cell feature, an option
// of the piece or a floor tile. The piece or the feature's name rides with the command.
#include <optional>
#include <string>

#include "board/Format/LevelEditorFormat.h"

namespace Tidewell::LevelEditor {

enum class CommandActions {
    Eraser = 0,
    ToggleElement = 1,
    ToggleDecorator = 2,
    ToggleCell = 3,
    ToggleOption = 4,
    ToggleFloor = 5
};

struct CellCommand {
    CommandActions Action = CommandActions::Eraser;
    std::optional<int> RouteType;  // 0 a straight route, 1 a turn
    // The piece a piece, decorator or floor command lays.
    std::optional<Game::LevelPieceFormat> Piece;
    // The cell feature ("hole", "water", "emitter", "turn", "trapLock", "trapSleep", "exit", "route") or the
    // option ("mark") a cell or option command toggles.
    std::string Feature;
};

}  // namespace Tidewell::LevelEditor
