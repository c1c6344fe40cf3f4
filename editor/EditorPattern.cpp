/*
 * Turns a pattern between its level text form and a grid in memory, and applies brush presses to
 * that grid. Cells is one array, row after row: column x of row y sits at y * Width + x, so its
 * length must stay Width * Height. Apply works on one slot and hands features and options to
 * ToggleFeature. FromFormat checks a pattern's shape as it reads, and ReadLevelText runs it over
 * each pattern before the game's own reader gets the same text.
 */
#include "editor/EditorPattern.h"

#include <algorithm>
#include <string_view>

#include "board/Format/LevelBoardReader.h"
#include "platform/json/Json.h"

namespace Tidewell::LevelEditor {

namespace {

using Game::LevelCellFormat;
using Game::LevelPieceFormat;

// The kinds that carry the brush's direction; a piece of another kind is laid just as the command
// holds it.
bool TakesDirection(std::string_view kind) {
    for (std::string_view k : {"chip", "joker", "bomb", "police", "destroyer", "artifact", "artifactExit", "barge",
                               "escort", "shell", "charge", "block", "strip"})
        if (k == kind) return true;
    return false;
}

// Direction and mark are not compared, so pressing a piece with the same one turned another way
// takes it off instead of turning it.
bool SamePiece(const LevelPieceFormat& a, const LevelPieceFormat& b) {
    return a.Kind == b.Kind && a.Color == b.Color && a.Level == b.Level && a.Size == b.Size;
}

LevelPieceFormat Directed(LevelPieceFormat piece, Game::ElementDirection direction) {
    // Down is every piece's default and is left out, as the level writer leaves it out.
    if (TakesDirection(piece.Kind) && direction != Game::ElementDirection::Down)
        piece.Direction = EditorPattern::DirectionName(direction);
    return piece;
}

// A member that is set is cleared whatever its value: pressing a turn of "up" with "left" removes
// it, and a second press sets "left".
template <class T>
void Flip(std::optional<T>& member, T value) {
    if (member) member.reset();
    else member = std::move(value);
}

// False means that nothing was toggled: the feature's name is unknown here, or a mark was pressed
// where there is no chip. "hole" does not come this far with the left button, as Apply handles it
// first.
bool ToggleFeature(LevelCellFormat& cell, const CellCommand& command, Game::ElementDirection direction) {
    const std::string& f = command.Feature;
    const auto dir = EditorPattern::DirectionName(direction);
    if (f == "water") Flip(cell.Water, true);
    else if (f == "closed") Flip(cell.Closed, true);
    else if (f == "exit") Flip(cell.Exit, true);
    else if (f == "trapLock") Flip(cell.TrapLock, true);
    else if (f == "trapSleep") Flip(cell.TrapSleep, true);
    else if (f == "emitter") {
        if (cell.Emitter) {
            // The direction goes with the emitter, or it would stay behind in the level text
            // without one.
            cell.Emitter.reset();
            cell.EmitDirection.reset();
        } else {
            cell.Emitter = true;
            if (dir && direction != Game::ElementDirection::Down) cell.EmitDirection = dir;
        }
    } else if (f == "turn") {
        // Unlike an emitter's direction, "down" is written out here, because the value's presence
        // is what makes the turn. No direction counts as down too.
        Flip(cell.Turn, dir.value_or("down"));
    } else if (f == "route") {
        // A straight route joins the brush's side with the opposite one, a turn the brush's side with the next.
        static constexpr const char* Sides[] = {"down", "left", "up", "right"};
        // Sides is indexed by the direction's number, so its order must match the enum's; None has
        // no side and takes the first.
        const int at = direction == Game::ElementDirection::None ? 0 : static_cast<int>(direction);
        // For right, at is 3: a straight route gives (3 + 2) % 4 = 1, left, and a turn gives (3 +
        // 1) % 4 = 0, down.
        const int other = command.RouteType.value_or(0) == 0 ? (at + 2) % 4 : (at + 1) % 4;
        Flip(cell.Route, std::vector<std::string>{Sides[at], Sides[other]});
    } else if (f == "mark") {
        // The mark is a member of the piece, not of the cell, so it needs a chip to sit on.
        if (!cell.Element || cell.Element->Kind != "chip") return false;
        Flip(cell.Element->Mark, true);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> EditorPattern::DirectionName(Game::ElementDirection direction) {
    switch (direction) {
        case Game::ElementDirection::Down:
            return "down";
        case Game::ElementDirection::Left:
            return "left";
        case Game::ElementDirection::Up:
            return "up";
        case Game::ElementDirection::Right:
            return "right";
        case Game::ElementDirection::None:
            break;
    }
    return std::nullopt;
}

EditorPattern EditorPattern::Make(int width, int height) {
    EditorPattern pattern;
    pattern.Width = width;
    pattern.Height = height;
    pattern.Cells.assign(static_cast<std::size_t>(width * height), LevelCellFormat{});
    return pattern;
}

// The top left corner is what stays. The grid is copied into a new array because a cell's index
// depends on the width: column 2 of row 1 is 11 on a board 9 wide and 12 on one 10 wide.
void EditorPattern::Resize(int width, int height) {
    std::vector<std::optional<LevelCellFormat>> cells(static_cast<std::size_t>(width * height), LevelCellFormat{});
    for (int y = 0; y < std::min(height, Height); ++y)
        for (int x = 0; x < std::min(width, Width); ++x)
            cells[static_cast<std::size_t>(y * width + x)] = Cells[static_cast<std::size_t>(y * Width + x)];
    Cells = std::move(cells);
    // The size changes only after the copy, which still reads the old array by the old width.
    Width = width;
    Height = height;
}

Json::Value EditorPattern::CellsValue() const {
    Json::Value rows = Json::Value::MakeArray();
    for (int y = 0; y < Height; ++y) {
        Json::Value row = Json::Value::MakeArray();
        for (int x = 0; x < Width; ++x) {
            const auto& cell = Cells[static_cast<std::size_t>(y * Width + x)];
            row.Append(cell ? Json::ToValue(*cell, Json::Naming::CamelCase, {.SkipNulls = true}) : Json::Value());
        }
        rows.Append(std::move(row));
    }
    return rows;
}

Game::LevelEditorFormatField EditorPattern::ToFormat() const {
    Game::LevelEditorFormatField field;
    field.Width = Width;
    field.Height = Height;
    field.Cells = CellsValue();
    field.ColorsQueue = ColorsQueue;
    field.BoosterQueue = BoosterQueue;
    return field;
}

// Returns nothing on success, otherwise the message. The pattern is built aside, so a failure
// halfway leaves `out` as it was.
std::optional<std::string> EditorPattern::FromFormat(const Game::LevelEditorFormatField& field, EditorPattern& out) {
    using F = Game::LevelEditorFormatField;
    if (field.Width < F::MinWidth || field.Width > F::MaxWidth || field.Height < F::MinHeight ||
        field.Height > F::MaxHeight)
        return "the size " + std::to_string(field.Width) + "x" + std::to_string(field.Height) +
               " is outside 2x2 to 12x9";
    // The size is checked before this, so the array is allocated only for a board within the
    // limits.
    EditorPattern pattern = Make(field.Width, field.Height);
    pattern.ColorsQueue = field.ColorsQueue;
    pattern.BoosterQueue = field.BoosterQueue;
    // A pattern without "cells" is accepted and keeps the full board of empty cells that Make
    // gives. When they are there, the rows and their lengths must match the size exactly.
    if (!field.Cells.IsNull()) {
        if (!field.Cells.IsArray() || std::ssize(field.Cells.AsArray()) != field.Height)
            return "cells: " + std::to_string(field.Height) + " rows expected";
        for (int y = 0; y < field.Height; ++y) {
            const Json::Value& row = field.Cells.AsArray()[static_cast<std::size_t>(y)];
            if (!row.IsArray() || std::ssize(row.AsArray()) != field.Width)
                return "cells[" + std::to_string(y) + "]: " + std::to_string(field.Width) + " cells expected";
            for (int x = 0; x < field.Width; ++x) {
                const Json::Value& value = row.AsArray()[static_cast<std::size_t>(x)];
                auto& cell = pattern.Cells[static_cast<std::size_t>(y * field.Width + x)];
                if (value.IsNull()) {
                    // Make has put an empty cell in this slot, so a null has to take it out.
                    cell.reset();
                    continue;
                }
                LevelCellFormat read;
                if (auto result = Json::FromValue(value, read, Json::Naming::CamelCase); !result)
                    return "cells[" + std::to_string(y) + "][" + std::to_string(x) + "]: " + result.Error();
                cell = std::move(read);
            }
        }
    }
    out = std::move(pattern);
    return std::nullopt;
}

// The order of the checks matters: taking a cell off and emptying it come first, for they must not
// go through the step below that creates a missing cell.
bool EditorPattern::Apply(const CellCommand& command, Game::ElementDirection direction, int index,
                          const std::string& button) {
    if (index < 0 || index >= std::ssize(Cells)) return false;
    auto& slot = Cells[static_cast<std::size_t>(index)];
    if (button == "middle" ||
        (button == "left" && command.Action == CommandActions::ToggleCell && command.Feature == "hole")) {
        // Putting a cell back gives an empty one; what it held before was dropped when it was
        // taken off.
        if (slot) slot.reset();
        else slot = LevelCellFormat{};
        return true;
    }
    if (button == "right" || (button == "left" && command.Action == CommandActions::Eraser)) {
        if (!slot) return false;
        // Cells are compared through their JSON form, so emptying a cell that is already empty
        // reports no change and adds no undo step.
        const bool changed = Json::ToValue(*slot) != Json::ToValue(LevelCellFormat{});
        slot = LevelCellFormat{};
        return changed;
    }
    if (button != "left") return false;
    // A piece laid where the board has no cell puts the cell there.
    if (!slot) slot = LevelCellFormat{};
    LevelCellFormat& cell = *slot;
    switch (command.Action) {
        case CommandActions::ToggleElement:
            if (!command.Piece) return false;
            if (cell.Element && SamePiece(*cell.Element, *command.Piece)) cell.Element.reset();
            else cell.Element = Directed(*command.Piece, direction);
            return true;
        case CommandActions::ToggleDecorator: {
            if (!command.Piece) return false;
            auto& list = cell.Decorators;
            if (list) {
                // Decorators are matched by kind alone, so a press leaves no second one of the
                // kind it finds.
                auto same = std::find_if(list->begin(), list->end(),
                                         [&](const LevelPieceFormat& p) { return p.Kind == command.Piece->Kind; });
                if (same != list->end()) {
                    // Worked out before the erase, which makes the iterator invalid. An identical
                    // decorator is just taken off. One that differs, say a red "box" pressed with
                    // a blue one, is erased here and the new one goes to the front below, even if
                    // the old one lay further in.
                    const bool identical = SamePiece(*same, *command.Piece);
                    list->erase(same);
                    if (identical) {
                        // An empty list becomes no list, so the member is left out of the level
                        // text again.
                        if (list->empty()) list.reset();
                        return true;
                    }
                }
            } else {
                list.emplace();
            }
            list->insert(list->begin(), *command.Piece);  // the newest outermost
            return true;
        }
        case CommandActions::ToggleFloor:
            if (!command.Piece) return false;
            if (cell.Floor && SamePiece(*cell.Floor, *command.Piece)) cell.Floor.reset();
            else cell.Floor = Directed(*command.Piece, direction);
            return true;
        case CommandActions::ToggleCell:
        case CommandActions::ToggleOption:
            return ToggleFeature(cell, command, direction);
        // The eraser has already returned above for the left button, the only one that gets here.
        case CommandActions::Eraser:
            break;
    }
    return false;
}

// Runs from the cheapest check to the fullest: the JSON, at least one pattern, the shape of each
// pattern, then the board as the game reads it. `out` is written after all of them pass.
std::optional<std::string> EditorPattern::ReadLevelText(std::string_view text, Game::LevelEditorFormat& out) {
    Game::LevelEditorFormat format;
    if (auto read = Json::Read(text, format, Json::Naming::CamelCase); !read) return read.Error();
    if (format.Patterns.empty()) return "fields: no pattern";
    for (std::size_t i = 0; i < format.Patterns.size(); ++i) {
        // This pattern is read only for its error and then dropped. The messages nest, as in
        // "fields[1]: cells[0]: 9 cells expected".
        EditorPattern pattern;
        if (auto error = EditorPattern::FromFormat(format.Patterns[i], pattern))
            return "fields[" + std::to_string(i) + "]: " + *error;
    }
    // What the game would refuse to play is refused here too.
    Game::LevelBoard board;
    if (auto read = Game::LevelBoardReader::ReadText(text, board); !read) return read.Error();
    out = std::move(format);
    return std::nullopt;
}

}  // namespace Tidewell::LevelEditor
