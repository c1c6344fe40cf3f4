/*
 * Turns a board back into the level text format, undoing the reader's layout step by step.
 * ToFormat fills the format pattern by pattern, then the settings, goals and time, and Write turns
 * that into text. Values that stand for "not set" are left out, and content the format cannot hold
 * throws, so no partial result is returned.
 */
#include "board/Format/LevelBoardWriter.h"

#include "board/Format/LevelCells.h"
#include "board/Format/LevelTasks.h"
#include "core/Levels/LevelDataJsonConverter.h"
#include "platform/json/Json.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace Tidewell::Game {

namespace {

using Limits = LevelEditorFormatField;

// Shared by the cells and the whole text, so null members are treated alike in both.
constexpr Json::WriteOptions Compact{.SkipNulls = true};

LevelEditorFormatField WritePattern(const LevelPattern& pattern) {
    if (!pattern.Field) throw std::invalid_argument("A pattern without a board");
    const auto& field = *pattern.Field;
    // Takes off one ring cell on each side: a 7 x 6 matrix holds a 5 x 4 pattern.
    const int width = field.Size().x - 2;
    const int height = field.Size().y - 2;
    if (width < Limits::MinWidth || width > Limits::MaxWidth || height < Limits::MinHeight ||
        height > Limits::MaxHeight) {
        throw std::invalid_argument("A board of " + std::to_string(field.Size().x) + " x " +
                                    std::to_string(field.Size().y) + " cells, its ring included, is no pattern");
    }
    LevelEditorFormatField entry;
    entry.Width = width;
    entry.Height = height;
    // Rows from the top, inside the ring; a ghost cell there is one an emitter makes behind it.
    std::vector<std::vector<std::optional<LevelCellFormat>>> rows(static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // The inverse of the reader's placing: with a height of 4, row 0 is read from y 4 and
            // column 0 from x 1.
            const auto& slot = field.Item(column + 1, height - row);
            auto& line = rows[static_cast<std::size_t>(row)];
            if (slot && !slot->Ghost) {
                line.emplace_back(LevelCells::Write(*slot));
            } else {
                // Holes and ghosts still add an empty entry; without it the row would be shorter
                // than the width and the reader would refuse it.
                line.emplace_back();
            }
        }
    }
    entry.Cells = Json::ToValue(rows, LevelDataJsonConverter::Settings, Compact);
    for (const auto color : pattern.ColorsQueue) entry.ColorsQueue.push_back(static_cast<int>(color));
    // Drops whatever a new entry starts with, so that only the pattern's own queue is written.
    entry.BoosterQueue.clear();
    for (const auto& booster : pattern.BoosterQueue)
        entry.BoosterQueue.push_back(booster ? static_cast<int>(*booster) : Limits::NoBooster);
    return entry;
}

LevelEditorFormatSettings WriteSettings(const LevelSettings& settings) {
    LevelEditorFormatSettings out;
    out.Moves = settings.Moves;
    out.Stars1Score = settings.Stars1Score;
    out.Stars2Score = settings.Stars2Score;
    out.Stars3Score = settings.Stars3Score;
    out.BoosterMoves = settings.BoosterMoves;
    out.BoosterJoker = settings.BoosterJoker;
    out.BoosterBomb = settings.BoosterBomb;
    // The police count goes under the name BoosterRow in the format.
    out.BoosterRow = settings.BoosterPolice;
    out.ChipProbabilityBump = settings.ChipProbabilityBump;
    // Zero means not set for the seed and the arrow score, so neither is written then.
    if (settings.ColorSeed != 0) out.ColorSeed = settings.ColorSeed;
    if (settings.ArrowScore != 0) out.ArrowScore = settings.ArrowScore;
    return out;
}

}  // namespace

LevelEditorFormat LevelBoardWriter::ToFormat(const LevelBoard& board) {
    LevelEditorFormat format;
    // An empty list must stay unset, since the reader refuses a generator without weights.
    if (!board.Generator.empty()) format.Generator = board.Generator;
    format.Patterns.clear();
    for (const auto& pattern : board.Patterns) format.Patterns.push_back(WritePattern(pattern));
    format.Settings = WriteSettings(board.Settings);
    for (const auto& task : board.Tasks) {
        // A null goal cannot be described, and Describe takes a reference, so it is stopped here.
        if (!task) throw std::invalid_argument("Unknown task type");
        format.Tasks.push_back(LevelTasks::Describe(*task));
    }
    format.System.Time = board.Time;
    return format;
}

std::string LevelBoardWriter::Write(const LevelBoard& board) {
    return Json::Write(ToFormat(board), LevelDataJsonConverter::Settings, Compact);
}

}  // namespace Tidewell::Game
