/*
 * Turns parsed level data into a playable board in stages: settings, then the JSON members, the
 * colour weights, each pattern and last the goals. Each stage returns at its first error, and each
 * caller puts its own part of the path in front, so a message grows from the cell outward. A
 * pattern's size and row lengths are checked before its slots are built, since the building
 * indexes the rows unchecked. Results gather in locals and are moved out at the end.
 */
#include "board/Format/LevelBoardReader.h"

#include "board/Format/LevelCells.h"
#include "board/Format/LevelTasks.h"
#include "board/LevelSettingsReader.h"
#include "core/Levels/LevelDataJsonConverter.h"
#include "platform/json/Json.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tidewell::Game {

namespace {

using Limits = LevelEditorFormatField;
// Colours by value, purple to cyan.
constexpr std::size_t ColorCount = static_cast<std::size_t>(ElementColor::Cyan) + 1;

// The board's members of a level text, read together so that a failure names its path from the text's root.
struct BoardMembers {
    // Optional, because a missing list means the default colours while an empty one is an error.
    std::optional<std::vector<int>> Generator;
    std::vector<LevelEditorFormatField> Patterns;
    std::vector<LevelEditorFormatTask> Tasks;

    // The key "Fields" differs from the member name Patterns, so the keys are spelled out here.
    template <class V>
    void Fields(V& v) {
        v("Generator", Generator);
        v("Fields", Patterns);
        v("Tasks", Tasks);
    }
};

// One pattern's cells, read alone for the same reason.
struct PatternCells {
    // An entry without a value is a hole: no slot is made for it, unless an emitter needs a ghost
    // there.
    std::vector<std::vector<std::optional<LevelCellFormat>>> Cells;

    JSON_FIELDS(Cells)
};

Json::Result Failure(const std::string& member, const std::string& why) {
    return Json::Result::Failure(member + ": " + why);
}

std::string Index(std::string_view member, std::size_t index) {
    return std::string(member) + "[" + std::to_string(index) + "]";
}

// Gives "1 row" but "3 rows".
std::string Count(std::size_t count, const std::string& thing) {
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

std::string Outside(int value, int min, int max) {
    return std::to_string(value) + " is outside " + std::to_string(min) + " to " + std::to_string(max);
}

// The step from an emitter to the cell behind it, against its launch direction.
Render::Vector2Int Behind(ElementDirection launch) {
    // Board y grows upward, so the cell behind a downward launch is one higher.
    switch (launch) {
        case ElementDirection::Down:
            return {0, 1};
        case ElementDirection::Left:
            return {1, 0};
        case ElementDirection::Up:
            return {0, -1};
        case ElementDirection::Right:
            return {-1, 0};
        case ElementDirection::None:
            break;
    }
    // Without a direction the step is zero, and the cell "behind" is the emitter's own.
    return {};
}

// A board of width x height playing cells inside a ring of ghost cells, through which pieces leave it. A
// launched piece starts behind its emitter, so a hole there becomes a ghost too; a ghost behind an emitter
// launches in the emitter's direction.
std::optional<std::string> BuildField(const PatternCells& cells, int width, int height,
                                      const std::shared_ptr<SlotMatrix>& field) {
    // A 5 x 4 pattern gets a 7 x 6 matrix: playing cells lie at x 1 to 5 and y 1 to 4, and the
    // ring takes 0 and the last index on each side. Positions start out null, which is how holes
    // stay.
    field->Resize({width + 2, height + 2}, nullptr);
    const auto place = [&](Render::Vector2Int position) {
        auto slot = std::make_shared<Slot>();
        slot->Field = field;
        slot->Position = position;
        field->Item(position) = slot;
        return slot;
    };
    const auto ghost = [&](Render::Vector2Int position) {
        auto slot = place(position);
        slot->Ghost = true;
        slot->EmitDirection = ElementDirection::None;
        return slot;
    };
    for (int row = 0; row < height; ++row) {
        const auto& line = cells.Cells[static_cast<std::size_t>(row)];
        for (int column = 0; column < width; ++column) {
            const auto& cell = line[static_cast<std::size_t>(column)];
            if (!cell) continue;
            // Text rows run from the top, board rows from the bottom. With a height of 4, row 0
            // lands at y 4 and row 3 at y 1.
            auto slot = place({column + 1, height - row});
            if (auto error = LevelCells::Read(*cell, *slot))
                return "cells[" + std::to_string(row) + "][" + std::to_string(column) + "]." + *error;
        }
    }
    // The ring has to stand before the emitter pass, because the cell behind an emitter at the
    // edge belongs to it and takes the launch direction there.
    for (int y = 0; y < height + 2; ++y) {
        for (int x = 0; x < width + 2; ++x) {
            if (x == 0 || y == 0 || x == width + 1 || y == height + 1) ghost({x, y});
        }
    }
    // The scan runs from the bottom row up and from left to right, which settles which of two
    // emitters counts as the first.
    for (int y = 1; y <= height; ++y) {
        for (int x = 1; x <= width; ++x) {
            const auto& emitter = field->Item(x, y);
            // Only Emitter counts here; a cell that is just an EscortEmitter gets no ghost behind
            // it.
            if (!emitter || !emitter->Emitter) continue;
            const auto position = emitter->Position + Behind(emitter->EmitDirection);
            auto behind = field->Item(position);
            if (!behind) behind = ghost(position);
            // Where a hole lies behind two emitters, the first one's launch stands.
            if (behind->Ghost && behind->EmitDirection == ElementDirection::None)
                behind->EmitDirection = emitter->EmitDirection;
        }
    }
    // Linking waits until the holes behind emitters are filled, so that slots are linked on the
    // finished board, ghosts included.
    for (const auto& slot : *field) {
        if (!slot) continue;
        slot->UpdateSideNodes();
        slot->UpdateExitNodes();
    }
    return std::nullopt;
}

// Fills a local pattern and moves it to `out` as the last step, so a failure leaves `out` as it
// was. `member` is the path so far, such as "fields[0]".
Json::Result ReadPattern(const LevelEditorFormatField& entry, const std::string& member, LevelPattern& out) {
    if (entry.Width < Limits::MinWidth || entry.Width > Limits::MaxWidth)
        return Failure(member + ".width", Outside(entry.Width, Limits::MinWidth, Limits::MaxWidth));
    if (entry.Height < Limits::MinHeight || entry.Height > Limits::MaxHeight)
        return Failure(member + ".height", Outside(entry.Height, Limits::MinHeight, Limits::MaxHeight));
    if (entry.Cells.IsNull()) return Failure(member + ".cells", "missing");
    PatternCells cells;
    // Wrapping the cells under their own key makes the reader's error path start with "cells",
    // ready to follow `member`.
    Json::Value wrapped = Json::Value::MakeObject();
    wrapped["cells"] = entry.Cells;
    if (auto read = Json::FromValue(wrapped, cells, LevelDataJsonConverter::Settings); !read)
        return Json::Result::Failure(member + "." + read.Error());
    if (std::ssize(cells.Cells) != entry.Height) {
        return Failure(member + ".cells",
                       Count(cells.Cells.size(), "row") + " for a height of " + std::to_string(entry.Height));
    }
    // Rows must match the width exactly: a short one would be read past its end in BuildField, and
    // a long one would lose cells without a word.
    for (std::size_t row = 0; row < cells.Cells.size(); ++row) {
        if (std::ssize(cells.Cells[row]) != entry.Width) {
            return Failure(Index(member + ".cells", row),
                           Count(cells.Cells[row].size(), "cell") + " for a width of " + std::to_string(entry.Width));
        }
    }
    LevelPattern pattern;
    if (auto error = BuildField(cells, entry.Width, entry.Height, pattern.Field))
        return Json::Result::Failure(member + "." + *error);
    for (std::size_t i = 0; i < entry.ColorsQueue.size(); ++i) {
        const int color = entry.ColorsQueue[i];
        // Values 0 (purple) to 6 (cyan) pass; -1 and 7 fail.
        if (color < 0 || color >= static_cast<int>(ColorCount))
            return Failure(Index(member + ".colorsQueue", i), std::to_string(color) + " is no colour");
        pattern.ColorsQueue.push_back(static_cast<ElementColor>(color));
    }
    for (std::size_t i = 0; i < entry.BoosterQueue.size(); ++i) {
        const int booster = entry.BoosterQueue[i];
        // Tested before the range, as this value stands for an empty entry that keeps its place in
        // the queue.
        if (booster == Limits::NoBooster) {
            pattern.BoosterQueue.emplace_back();
        } else if (booster >= static_cast<int>(BoosterType::Police) &&
                   booster <= static_cast<int>(BoosterType::Joker)) {
            pattern.BoosterQueue.emplace_back(static_cast<BoosterType>(booster));
        } else {
            return Failure(Index(member + ".boosterQueue", i), std::to_string(booster) + " is no booster");
        }
    }
    out = std::move(pattern);
    return {};
}

}  // namespace

// One member that is not null is enough, even if its list is empty.
bool LevelBoardReader::HasBoard(const LevelData& data) {
    return !data.Generator.IsNull() || !data.Patterns.IsNull() || !data.Tasks.IsNull();
}

Json::Result LevelBoardReader::Read(const LevelData& data, LevelBoard& out) {
    LevelBoard read;
    // Settings come first, so their error is the one reported when the board has errors too.
    if (auto settings = LevelSettingsReader::Read(data.Settings, read.Settings); !settings) return settings;

    Json::Value root = Json::Value::MakeObject();
    root["generator"] = data.Generator;
    root["fields"] = data.Patterns;
    root["tasks"] = data.Tasks;
    BoardMembers members;
    if (auto result = Json::FromValue(root, members, LevelDataJsonConverter::Settings); !result) return result;

    if (members.Generator) {
        // Fewer weights than colours are accepted, an empty list or more than seven are not. With
        // no list at all, read.Generator stays empty.
        if (members.Generator->empty()) return Failure("generator", "no weights");
        if (members.Generator->size() > ColorCount) {
            return Failure("generator", std::to_string(members.Generator->size()) + " weights for " +
                                            std::to_string(ColorCount) + " colours");
        }
        read.Generator = std::move(*members.Generator);
    }
    for (std::size_t i = 0; i < members.Patterns.size(); ++i) {
        LevelPattern pattern;
        if (auto result = ReadPattern(members.Patterns[i], Index("fields", i), pattern); !result) return result;
        read.Patterns.push_back(std::move(pattern));
    }
    for (std::size_t i = 0; i < members.Tasks.size(); ++i) {
        const auto& entry = members.Tasks[i];
        auto task = LevelTasks::Create(entry);
        // No task comes back for a pair of type and data type that names no goal; the message
        // gives both numbers.
        if (!task) {
            return Failure(Index("tasks", i), "no goal has type " + std::to_string(entry.Type) + " and data type " +
                                                  std::to_string(entry.Data.Type));
        }
        read.Tasks.push_back(std::move(task));
    }
    read.Time = data.System.Time;
    out = std::move(read);
    return {};
}

// A text that does not parse fails here, before any board member is looked at.
Json::Result LevelBoardReader::ReadText(std::string_view text, LevelBoard& out) {
    LevelData data;
    if (auto result = Json::Read(text, data, LevelDataJsonConverter::Settings); !result) return result;
    return Read(data, out);
}

}  // namespace Tidewell::Game
