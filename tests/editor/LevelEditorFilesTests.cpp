// The editor's file helpers and a pattern's grid: names beside a level, level numbers and copies, gzip both
// ways, and what the brush does to a cell.
#include <gtest/gtest.h>

#include <string>

#include "editor/EditorPattern.h"
#include "editor/LevelEditorFiles.h"
#include "editor/LevelEditorInfo.h"
#include "platform/engine/Files.h"
#include "platform/json/Json.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {
namespace {

using LevelEditor::EditorPattern;
using LevelEditor::LevelEditorFiles;

// The first pair keeps the gzip name. The autosave is plain ".json", yet its steps still go to a
// ".json.gzx" name. The third has ".json" in its folder names, so a replacement over the whole
// path text would break it. A name with no level extension gives an empty path.
TEST(LevelEditorFiles, TheTutorialFileBesideALevelChangesOnlyTheFileName) {
    struct Case {
        const char* level;
        const char* tutorial;
    };
    for (const Case& c : {Case{"/a/12.json.gzx", "/a/12.tutorial.json.gzx"},
                          Case{"/cache/crvo_le_autosave.json", "/cache/crvo_le_autosave.tutorial.json.gzx"},
                          Case{"/levels.json/old.json/7-1.json.gzx", "/levels.json/old.json/7-1.tutorial.json.gzx"},
                          Case{"/a/notes.txt", ""}})
        EXPECT_EQ(LevelEditorFiles::TutorialPath(c.level).string(), c.tutorial) << c.level;
}

// Both extensions have to go: dropping only the last one from "12.json.gzx" would leave "12.json".
// For a copy, the part before the first dash is kept and the part after it goes up by one, so
// "12-1" gives "12-2". A missing or unreadable second part counts as zero ("12-x" gives "12-1"),
// and a third part is dropped ("12-3-5" gives "12-4").
TEST(LevelEditorFiles, LevelNumbersAndTheirCopies) {
    EXPECT_EQ(LevelEditorFiles::ReadLevelNumber("/a/12.json.gzx"), "12");
    EXPECT_EQ(LevelEditorFiles::ReadLevelNumber("/a/12-3.json.gzx"), "12-3");
    for (auto [from, to] :
         {std::pair{"12", "12-1"}, {"12-1", "12-2"}, {"12-x", "12-1"}, {"12-3-5", "12-4"}, {"7", "7-1"}, {"0", "0-1"}})
        EXPECT_EQ(LevelEditorFiles::CopyLevelNumber(from), to) << from;
}

TEST(LevelEditorFiles, GzipFilesReadBackAndDamagedOnesSayWhy) {
    TestKit::TempFolder folder{"editor-files"};
    const auto file = folder.Path() / "1.json.gzx";
    const std::string text = R"({"generator":[1,1,1,1,1,0,0]})";
    auto bytes = LevelEditorFiles::Zip(text);
    ASSERT_TRUE(Engine::Files::WriteAtomic(file, bytes));
    EXPECT_EQ(LevelEditorFiles::LoadAnySourceTextContent(file).value_or(""), text);

    // Half the bytes cannot include the gzip trailer with its checksum and length, so the read has
    // to fail instead of returning part of the text.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(Engine::Files::WriteAtomic(file, bytes));
    std::string error;
    EXPECT_FALSE(LevelEditorFiles::LoadAnySourceTextContent(file, &error));
    EXPECT_FALSE(error.empty());
    // The string still holds the message from the damaged file, so only the result is checked for
    // the missing one.
    EXPECT_FALSE(LevelEditorFiles::LoadAnySourceTextContent(folder.Path() / "gone.json.gzx", &error));
    // A plain file is read as it is.
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder.Path() / "plain.json", std::string_view(text)));
    EXPECT_EQ(LevelEditorFiles::LoadAnySourceTextContent(folder.Path() / "plain.json").value_or(""), text);
}

// Builds the command that the brush would hold for a piece. A colour or level left out stays
// unset, which is not the same as an empty text or zero.
LevelEditor::CellCommand Lay(LevelEditor::CommandActions action, std::string kind,
                             std::optional<std::string> color = std::nullopt, std::optional<int> level = std::nullopt) {
    LevelEditor::CellCommand command;
    command.Action = action;
    // Piece has to hold a value before its fields are written through the arrow.
    command.Piece.emplace();
    command.Piece->Kind = std::move(kind);
    command.Piece->Color = std::move(color);
    command.Piece->Level = level;
    return command;
}

TEST(EditorPattern, TheBrushTogglesPiecesAndTheButtonsEraseAndCutCells) {
    using A = LevelEditor::CommandActions;
    using D = Game::ElementDirection;
    // Three wide and two high: cells 0 to 2 are the upper row, 3 to 5 the lower one, and 6 is the
    // first index outside. The steps below build on each other, so their order matters.
    EditorPattern pattern = EditorPattern::Make(3, 2);
    const auto red = Lay(A::ToggleElement, "chip", "red");
    EXPECT_TRUE(pattern.Apply(red, D::Left, 0, "left"));
    ASSERT_TRUE(pattern.Cells[0]->Element);
    EXPECT_EQ(pattern.Cells[0]->Element->Direction, "left");
    // The direction differs from the first press and the piece still comes off, so direction plays
    // no part in deciding that a piece is the same.
    EXPECT_TRUE(pattern.Apply(red, D::Down, 0, "left"));  // the same piece again takes it off
    EXPECT_FALSE(pattern.Cells[0]->Element);
    EXPECT_TRUE(pattern.Apply(Lay(A::ToggleDecorator, "rope", std::nullopt, 2), D::Down, 1, "left"));
    EXPECT_TRUE(pattern.Apply(Lay(A::ToggleDecorator, "box", "blue"), D::Down, 1, "left"));
    ASSERT_TRUE(pattern.Cells[1]->Decorators);
    EXPECT_EQ(pattern.Cells[1]->Decorators->front().Kind, "box");  // the newest outermost
    // A cell feature travels in Feature, with no Piece, and the direction passed to Apply becomes
    // the emitter's own.
    LevelEditor::CellCommand emitter;
    emitter.Action = A::ToggleCell;
    emitter.Feature = "emitter";
    EXPECT_TRUE(pattern.Apply(emitter, D::Up, 2, "left"));
    EXPECT_EQ(pattern.Cells[2]->EmitDirection, "up");
    // The red chip is still passed, but the button decides: the right one clears the cell whatever
    // the brush holds.
    EXPECT_TRUE(pattern.Apply(red, D::Down, 1, "right"));  // right empties the cell
    EXPECT_FALSE(pattern.Cells[1]->Decorators);
    EXPECT_FALSE(pattern.Apply(red, D::Down, 1, "right"));  // an empty cell stays as it was
    EXPECT_TRUE(pattern.Apply(red, D::Down, 5, "middle"));  // middle takes the cell off the board
    EXPECT_FALSE(pattern.Cells[5]);
    EXPECT_FALSE(pattern.Apply(red, D::Down, 6, "left"));  // outside the grid
    // An emptied cell is written as {} and a cell off the board as null, so the two stay distinct
    // in the text. Cell 5 is the last of the second row.
    EXPECT_EQ(Json::Write(pattern.CellsValue()), R"([[{},{},{"emitter":true,"emitDirection":"up"}],[{},{},null]])");
}

TEST(EditorPattern, CellsWithQuotedTextsStandInTheLevelTextAsJson) {
    EditorPattern pattern = EditorPattern::Make(2, 2);
    // A colour name with a quote and a backslash in it: the text keeps it as JSON does.
    pattern.Cells[0] = Game::LevelCellFormat{};
    pattern.Cells[0]->Element.emplace();
    pattern.Cells[0]->Element->Kind = "chip";
    pattern.Cells[0]->Element->Color = "re\"d\\";
    Game::LevelEditorFormat format;
    format.Patterns = {pattern.ToFormat()};
    const std::string text = Json::Write(format, Json::Naming::CamelCase, {.SkipNulls = true});
    EXPECT_NE(text.find(R"("cells":[[{"element":{"kind":"chip","color":"re\"d\\"}},{}],[{},{}]])"), std::string::npos)
        << text;
    Game::LevelEditorFormat back;
    ASSERT_TRUE(Json::Read(text, back, Json::Naming::CamelCase));
    EditorPattern read;
    // FromFormat returns something only on failure, so false means that the pattern was read.
    ASSERT_FALSE(EditorPattern::FromFormat(back.Patterns[0], read));
    EXPECT_EQ(read.Cells[0]->Element->Color, "re\"d\\");
}

// ReadText gives a true result for an error. The texts are a 20 by 9 grid without cells, a two-row
// grid with one row of cells, a level with no patterns, and JSON that breaks off.
TEST(EditorPattern, APatternTextOfTheWrongSizeDoesNotRead) {
    Game::LevelEditorFormat level;
    for (const char* text : {R"({"fields":[{"width":20,"height":9}]})", R"({"fields":[{"width":2,"height":2,
             "cells":[[{},{}]]}]})",
                             R"({"fields":[]})", "{\"fields\":[{"})
        EXPECT_TRUE(LevelEditor::LevelEditorInfo::ReadText(text, level)) << text;
}

}  // namespace
}  // namespace Tidewell::Testing
