/*
 * Checks that board text, the board in memory and its goals convert into one another without loss,
 * and that anything outside the format is refused. The tests climb from a single cell to a pattern
 * inside its ring of ghost cells, then to the goals, and finally to a whole board that is written,
 * read back and written again. Expected cells are mostly drawn as tokens on a TextBoard and
 * compared with what the JSON yields. Small builders wrap cell text into patterns and patterns
 * into levels, so a case spells out just the part it tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "board/Format/LevelBoardReader.h"
#include "board/Format/LevelBoardWriter.h"
#include "board/Format/LevelCells.h"
#include "board/Format/LevelTasks.h"
#include "board/Tasks/ActivateSatellitesTask.h"
#include "board/Tasks/CollectArtifactExitTask.h"
#include "board/Tasks/CollectArtifactTask.h"
#include "board/Tasks/CollectBarriersTask.h"
#include "board/Tasks/CollectBoxesTask.h"
#include "board/Tasks/CollectBuoysTask.h"
#include "board/Tasks/CollectChargesTask.h"
#include "board/Tasks/CollectChestsTask.h"
#include "board/Tasks/CollectChipsTask.h"
#include "board/Tasks/CollectContainersTask.h"
#include "board/Tasks/CollectLocksTask.h"
#include "board/Tasks/CollectOilTask.h"
#include "board/Tasks/CollectPlagueTask.h"
#include "board/Tasks/CollectRandomContainersTask.h"
#include "board/Tasks/CollectShellsTask.h"
#include "board/Tasks/CollectSleepTask.h"
#include "board/Tasks/CollectTurtlesTask.h"
#include "board/Tasks/CollectVolcanoesTask.h"
#include "board/Tasks/EscortTask.h"
#include "board/Tasks/FreeFloorStripsTask.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "board/Tasks/SpreadFloorTilesTask.h"
#include "core/Levels/LevelDataJsonConverter.h"
#include "platform/json/Json.h"
#include "tests/board/TextBoard.h"

namespace Tidewell::Game {
namespace {

using Testing::TextBoard;
using D = ElementDirection;
using C = ElementColor;

// Members without a value are left out of the text. That is why an empty cell is expected as {}
// and a chip without a mark shows no mark member in the tables below.
constexpr Json::WriteOptions Compact{.SkipNulls = true};

// Goes through the same settings and options for drawn and for read cells, so two cells can be
// compared as plain strings. A cell the format cannot express makes LevelCells::Write throw, and
// the exception passes through to the caller.
std::string WriteCell(const Slot& slot) {
    return Json::Write(LevelCells::Write(slot), LevelDataJsonConverter::Settings, Compact);
}

// A new cell read from one cell's text; a cell that does not read fails the test.
std::shared_ptr<Slot> ReadCell(const std::string& text) {
    LevelCellFormat cell;
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns a slot. After a failure the rest still runs, and the caller gets a slot that
    // may be partly filled.
    EXPECT_TRUE(Json::Read(text, cell, LevelDataJsonConverter::Settings)) << text;
    // The slot must be owned by a shared_ptr before it is read into, since callers check that the
    // piece's and the floor's GetSlot() give back this very pointer.
    auto slot = std::make_shared<Slot>();
    const auto error = LevelCells::Read(cell, *slot);
    EXPECT_FALSE(error) << text << ": " << error.value_or("");
    return slot;
}

// The cells text goes in as it stands, so a case can pass the wrong number of rows, a number in
// place of a cell, or an object in place of the array. The default 2 x 2 is the smallest size the
// reader accepts.
std::string Pattern(const std::string& cells, int width = 2, int height = 2) {
    return R"({"width":)" + std::to_string(width) + R"(,"height":)" + std::to_string(height) + R"(,"cells":)" + cells +
           "}";
}

// Takes the inside of the array, so several patterns can be passed, joined by commas. The first
// then reports its errors under fields[0] and the second under fields[1].
std::string Level(const std::string& fields) { return R"({"fields":[)" + fields + "]}"; }

// What the cell at `position` is, neighbours and all: enough to tell two boards apart.
std::string Describe(const SlotMatrix& field, Render::Vector2Int position) {
    // A hole is an empty pointer in the matrix, not a cell with a flag, so it has to be handled
    // before anything is dereferenced.
    const auto& slot = field.Item(position);
    if (!slot) return "hole";
    // A ghost cell is told by its launch direction as a number, a playing cell by its JSON. This
    // way a ghost launching the wrong way shows up as a difference too.
    std::string text =
        slot->Ghost ? "ghost " + std::to_string(static_cast<int>(slot->EmitDirection)) : WriteCell(*slot);
    text += " exits";
    for (const auto& node : slot->ExitNodes) {
        const auto target = node.Slot.lock();
        // The target is used without a null check: the board that owns the neighbouring cells must
        // stay alive while one of its cells is described. The order of the exits is part of the
        // text, so the same exits in another order count as a different cell.
        text += " " + std::to_string(static_cast<int>(node.Direction)) + "@" + std::to_string(target->Position.x) +
                "," + std::to_string(target->Position.y);
    }
    // Both counts include ghost neighbours but no holes. A cell inside the ring with one hole
    // among its eight neighbours gives 7.
    text += " sides " + std::to_string(slot->SideEightNodes.size()) + "/" + std::to_string(slot->SideFourNodes.size());
    // A cell must know its own position and the matrix that holds it. If the reader stored a cell
    // at one place and gave it the coordinates of another, its JSON could still match, and this
    // word is what would tell them apart.
    if (slot->Position != position || slot->Field.lock().get() != &field) text += " misplaced";
    return text;
}

// Compares the boards cell by cell, ring included, so a failure names the coordinates and prints
// both descriptions.
void ExpectSameBoard(const SlotMatrix& expected, const SlotMatrix& actual) {
    // Sizes come first because the loops index both boards by the expected size. ASSERT leaves
    // this helper only; the calling test goes on with its other checks.
    ASSERT_EQ(expected.Size(), actual.Size());
    for (int y = 0; y < expected.Size().y; ++y) {
        for (int x = 0; x < expected.Size().x; ++x)
            EXPECT_EQ(Describe(expected, {x, y}), Describe(actual, {x, y})) << "at " << x << "," << y;
    }
}

TEST(LevelCells, EachPieceDecoratorAndFloorReadsAndWritesAsTheTextBoardDrawsIt) {
    // Each row pairs a drawn token with its exact JSON. A token without an arrow faces down, and
    // down is left out of the text: "r" has no direction while "bm<" has "left". Decorators are
    // listed in the order drawn, so "R2:Xr:g" gives the rope, then the box, with the chip as the
    // element. A random container without colours keeps an empty array, whereas a buoy without a
    // colour has no color member.
    const std::pair<const char*, const char*> cases[] = {
        {"r", R"({"element":{"kind":"chip","color":"red"}})"},
        {"bm<", R"({"element":{"kind":"chip","color":"blue","direction":"left","mark":true}})"},
        {"J^", R"({"element":{"kind":"joker","direction":"up"}})"},
        {"B>", R"({"element":{"kind":"bomb","direction":"right"}})"},
        {"P", R"({"element":{"kind":"police"}})"},
        {"D<", R"({"element":{"kind":"destroyer","direction":"left"}})"},
        {"F^", R"({"element":{"kind":"artifact","direction":"up"}})"},
        {"G>", R"({"element":{"kind":"artifactExit","direction":"right"}})"},
        {"W", R"({"element":{"kind":"barge"}})"},
        {"E3^", R"({"element":{"kind":"escort","direction":"up","level":3}})"},
        {"Y2", R"({"element":{"kind":"escortDummy","level":2}})"},
        {"S4<", R"({"element":{"kind":"shell","direction":"left","level":4}})"},
        {"T", R"({"element":{"kind":"turtle"}})"},
        {"I", R"({"element":{"kind":"iceberg"}})"},
        {"Z", R"({"element":{"kind":"plague"}})"},
        {"A2", R"({"element":{"kind":"satellite","level":2}})"},
        {"V1", R"({"element":{"kind":"volcano","level":1}})"},
        {"H2", R"({"element":{"kind":"chest","level":2}})"},
        {"U3b", R"({"element":{"kind":"buoy","color":"blue","level":3}})"},
        {"U1", R"({"element":{"kind":"buoy","level":1}})"},
        {"Q1>", R"({"element":{"kind":"charge","direction":"right","level":1}})"},
        {"K3^", R"({"element":{"kind":"block","direction":"up","level":3}})"},
        {"k<", R"({"element":{"kind":"blockDummy","direction":"left"}})"},
        {"Nrg", R"({"element":{"kind":"container","colors":["red","green"]}})"},
        {"n", R"({"element":{"kind":"containerDummy"}})"},
        {"M", R"({"element":{"kind":"randomContainer","colors":[]}})"},
        {"m", R"({"element":{"kind":"randomContainerDummy"}})"},
        {"R2:Xr:g", R"({"element":{"kind":"chip","color":"green"},"decorators":[{"kind":"rope","level":2},)"
                    R"({"kind":"box","color":"red"}]})"},
        {"D:X:", R"({"decorators":[{"kind":"dirt"},{"kind":"box"}]})"},
        {"c/o", R"({"element":{"kind":"chip","color":"cyan"},"floor":{"kind":"oil"}})"},
        {"./p", R"({"floor":{"kind":"pad"}})"},
        {"./s", R"({"floor":{"kind":"spread"}})"},
        {"./t3<", R"({"floor":{"kind":"strip","direction":"left","level":3}})"},
        {"./u", R"({"floor":{"kind":"stripDummy"}})"},
        {".", "{}"},
    };
    // Each pair is tested both ways: the drawn cell must write the text, and the text must read
    // into a cell that writes it again. An error made alike in reading and writing would pass the
    // second check but fail the first.
    for (const auto& [token, text] : cases) {
        const TextBoard board({token});
        EXPECT_EQ(WriteCell(board.At(0, 0)), text) << token;
        const auto slot = ReadCell(text);
        EXPECT_EQ(WriteCell(*slot), text) << token;
        // "D:X:" and "." have no element in their text and most rows have no floor, so the links
        // back to the cell are checked just where there is something to link.
        if (slot->Element) {
            EXPECT_EQ(slot->Element->GetSlot(), slot) << token;
        }
        if (slot->Floor) {
            EXPECT_EQ(slot->Floor->GetSlot(), slot) << token;
        }
    }
}

// Member names and kind, colour and direction values are all given here in a different case from
// the one the writer uses.
TEST(LevelCells, NamesAreMatchedWithoutRegardToCaseAndLeftOutParametersTakeTheirDefaults) {
    const auto slot = ReadCell(R"({"Element":{"Kind":"CHIP","Color":"Red","Direction":"Up"}})");
    const auto chip = std::dynamic_pointer_cast<Chip>(slot->Element);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->Color, C::Red);
    EXPECT_EQ(chip->GetDirection(), D::Up);
    EXPECT_FALSE(chip->Hint);
    EXPECT_FALSE(chip->Mark);
    // The cell returned by ReadCell is gone after this statement. The cast pointer shares
    // ownership of the floor tile, so the strip stays valid for the checks that follow.
    const auto strip = std::dynamic_pointer_cast<Strip>(ReadCell(R"({"floor":{"kind":"strip","level":2}})")->Floor);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Direction, D::Down);
    EXPECT_EQ(strip->Size, 1);
    // A buoy may have no colour, so leaving it out yields an empty optional. A chip without one is
    // an error instead, as the table of refused texts shows.
    EXPECT_EQ(std::dynamic_pointer_cast<Buoy>(ReadCell(R"({"element":{"kind":"buoy","level":2}})")->Element)->Color,
              std::nullopt);
}

TEST(LevelCells, TheCellsFlagsReadAndWrite) {
    // Every text here is already in the form the writer produces, in member order and without
    // defaults, because the loop also expects it back unchanged. Adding "emitDirection":"down" to
    // the first row, for example, would break that check, as down is the default.
    const std::pair<const char*, std::function<void(const Slot&)>> cases[] = {
        {R"({"emitter":true})",
         [](const Slot& s) {
             EXPECT_TRUE(s.Emitter);
             EXPECT_EQ(s.EmitDirection, D::Down);
         }},
        {R"({"emitter":true,"emitDirection":"left"})", [](const Slot& s) { EXPECT_EQ(s.EmitDirection, D::Left); }},
        {R"({"escortEmitter":3,"emitDirection":"right"})",
         [](const Slot& s) {
             // The number given for escortEmitter becomes the total, 3 here, while the count
             // starts at 0. The cell is an escort emitter without being an ordinary one, and the
             // two share the same launch direction.
             EXPECT_TRUE(s.EscortEmitter);
             EXPECT_FALSE(s.Emitter);
             EXPECT_EQ(s.EscortTotal, 3);
             EXPECT_EQ(s.EscortCount, 0);
             EXPECT_EQ(s.EmitDirection, D::Right);
         }},
        {R"({"turn":"up"})",
         [](const Slot& s) {
             EXPECT_TRUE(s.Turn);
             EXPECT_EQ(s.TurnDirection, D::Up);
         }},
        {R"({"route":["left","up"]})",
         [](const Slot& s) {
             EXPECT_TRUE(s.Route);
             EXPECT_EQ(s.RouteDirections, (std::vector<D>{D::Left, D::Up}));
         }},
        {R"({"route":["down"]})", [](const Slot& s) { EXPECT_EQ(s.RouteDirections, std::vector<D>{D::Down}); }},
        {R"({"closed":true,"water":true})",
         [](const Slot& s) {
             EXPECT_TRUE(s.Closed);
             EXPECT_TRUE(s.Water);
             EXPECT_FALSE(s.Exit);
         }},
        {R"({"exit":true,"trapLock":true,"trapSleep":true})",
         [](const Slot& s) {
             EXPECT_TRUE(s.Exit);
             EXPECT_TRUE(s.TrapLock);
             EXPECT_TRUE(s.TrapSleep);
             EXPECT_FALSE(s.Ghost);
         }},
        {R"({"floor":{"kind":"strip","direction":"up","level":4,"size":2}})",
         [](const Slot& s) {
             const auto strip = std::dynamic_pointer_cast<Strip>(s.Floor);
             // ASSERT inside a lambda leaves the lambda only, which is enough to keep the null
             // pointer from being used. The loop then still compares the written text.
             ASSERT_NE(strip, nullptr);
             EXPECT_EQ(strip->Size, 2);
             EXPECT_EQ(strip->Level, 4);
         }},
    };
    for (const auto& [text, check] : cases) {
        const auto slot = ReadCell(text);
        check(*slot);
        EXPECT_EQ(WriteCell(*slot), text);
    }
    // Flags written false read as left out.
    EXPECT_EQ(WriteCell(*ReadCell(R"({"emitter":false,"closed":false,"route":null})")), "{}");
}

TEST(LevelCells, WhatNoLevelHoldsIsRefusedWhenWritten) {
    // These tokens can be drawn on a text board but have no counterpart in the format. Writing has
    // to throw, since a silent drop would lose part of the cell without notice.
    for (const char* token : {"r?", "J?", "B?", "P?", "R1t:r", "Dt:r"}) {
        const TextBoard board({token});
        EXPECT_THROW(LevelCells::Write(board.At(0, 0)), std::invalid_argument) << token;
    }
    // A turn needs a real direction. The reader holds to the same rule and refuses "turn":"none",
    // so the writer must not produce a cell that could not be read again.
    Slot turnWithoutDirection;
    turnWithoutDirection.Turn = true;
    turnWithoutDirection.TurnDirection = D::None;
    EXPECT_THROW(LevelCells::Write(turnWithoutDirection), std::invalid_argument);
    // A coloured piece of a class the format has no kind for. Being derived from a known base must
    // not be enough for it to be written as something else.
    struct OtherPiece : ColoredElement {
        OtherPiece() : ColoredElement(D::Down, C::Red, false) {}
        std::shared_ptr<IElement> Clone() const override { return nullptr; }
    };
    auto other = std::make_shared<Slot>();
    other->SetElement(std::make_shared<OtherPiece>());
    EXPECT_THROW(LevelCells::Write(*other), std::invalid_argument) << "a piece of no kind of the format";
}

TEST(LevelBoardReader, APatternIsRingedWithGhostCellsAndLinked) {
    // Three wide, two high: an emitter launching down at the top left, a hole beside it, an emitter launching
    // right with a hole behind it.
    const std::string text =
        Level(Pattern(R"([[{"emitter":true},null,{}],[null,{"emitter":true,"emitDirection":"right"},)"
                      R"({"element":{"kind":"chip","color":"red"}}]])",
                      3, 2));
    LevelBoard board;
    // ASSERT, because everything below indexes into the pattern and would fail on an empty board.
    ASSERT_TRUE(LevelBoardReader::ReadText(text, board));
    ASSERT_EQ(board.Patterns.size(), 1U);
    const auto& field = *board.Patterns[0].Field;
    // The ring adds one cell on each side, so 3 x 2 becomes 5 x 4. Text column c of row r lands at
    // x = c + 1, y = height - r: the chip in column 2 of row 1 is at (3, 1), the emitter in column
    // 0 of row 0 at (1, 2).
    ASSERT_EQ(field.Size(), (Render::Vector2Int{5, 4}));
    // Rows are written top first; the playing cells lie inside the ring.
    ASSERT_NE(field.Item(3, 1), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Chip>(field.Item(3, 1)->Element), nullptr);
    EXPECT_TRUE(field.Item(1, 2)->Emitter);
    EXPECT_FALSE(field.Item(1, 2)->Ghost);
    EXPECT_EQ(field.Item(2, 2), nullptr) << "a hole behind no emitter stays a hole";
    // The emitter at (2, 1) launches right, so new pieces enter from its left, at (1, 1). The text
    // has null there, and the reader puts a ghost cell with the emitter's direction in its place.
    const auto behindRight = field.Item(1, 1);
    ASSERT_NE(behindRight, nullptr) << "the hole behind the emitter launching right";
    EXPECT_TRUE(behindRight->Ghost);
    EXPECT_EQ(behindRight->EmitDirection, D::Right);
    EXPECT_EQ(field.Item(1, 3)->EmitDirection, D::Down) << "the ring's ghost behind the top emitter";
    // The four corners and three edge cells that lie behind no emitter. Ghost cells like these
    // exist but launch nowhere.
    for (const Render::Vector2Int ring : {Render::Vector2Int{0, 0}, {4, 0}, {0, 3}, {4, 3}, {2, 3}, {4, 1}, {2, 0}}) {
        ASSERT_NE(field.Item(ring), nullptr);
        EXPECT_TRUE(field.Item(ring)->Ghost);
        EXPECT_EQ(field.Item(ring)->EmitDirection, D::None) << ring.x << "," << ring.y;
    }
    // Exit nodes run down, left, up, right with ghost cells last.
    EXPECT_EQ(Describe(field, {3, 1}), WriteCell(*field.Item(3, 1)) + " exits 1@2,1 2@3,2 0@3,0 3@4,1 sides 7/4");
    // All three exits of this cell lead to ghost cells, so they stay in plain direction order.
    // There is no exit to the right, where the hole is, which also makes the second count 3
    // instead of 4.
    EXPECT_EQ(Describe(field, {1, 2}), R"({"emitter":true} exits 0@1,1 1@0,2 2@1,3 sides 7/3)");
}

TEST(LevelBoardReader, QueuesWeightsSettingsGoalsAndTimeRead) {
    // The first pattern gives neither queue, so it shows the defaults. The second gives both and
    // has holes on one diagonal. The goals leave out an amount once and a data type once, to show
    // what each falls back to.
    const std::string text =
        R"({"generator":[0,3,1,0,2],"fields":[)" + Pattern("[[{},{}],[{},{}]]") + "," +
        R"({"width":2,"height":2,"cells":[[{},null],[null,{}]],"colorsQueue":[6,0,2],"boosterQueue":[2,-1,0,1]}],)"
        R"("settings":{"moves":25,"boosterRow":7,"colorSeed":-4},"tasks":[{"type":6,"data":{"type":2,"amount":12}},)"
        R"({"type":5,"data":{"type":4}},{"type":1,"data":{"amount":30}}],"system":{"time":1700000000}})";
    LevelBoard board;
    ASSERT_TRUE(LevelBoardReader::ReadText(text, board));
    EXPECT_EQ(board.Generator, (std::vector<int>{0, 3, 1, 0, 2}));
    ASSERT_EQ(board.Patterns.size(), 2U);
    EXPECT_TRUE(board.Patterns[0].ColorsQueue.empty());
    EXPECT_EQ(board.Patterns[0].BoosterQueue, (std::vector<std::optional<BoosterType>>{std::nullopt, std::nullopt}))
        << "the default: two empty bonuses";
    // Queue numbers are colour values: 6 is cyan, 0 purple, 2 red.
    EXPECT_EQ(board.Patterns[1].ColorsQueue, (std::vector<C>{C::Cyan, C::Purple, C::Red}));
    // Booster numbers are 0 police, 1 bomb and 2 joker, while -1 is an empty place in the queue
    // and must not shorten it.
    EXPECT_EQ(board.Patterns[1].BoosterQueue,
              (std::vector<std::optional<BoosterType>>{BoosterType::Joker, std::nullopt, BoosterType::Police,
                                                       BoosterType::Bomb}));
    EXPECT_EQ(board.Settings.Moves, 25);
    // The text calls this setting boosterRow and the board BoosterPolice. This check holds the two
    // names together.
    EXPECT_EQ(board.Settings.BoosterPolice, 7);
    EXPECT_EQ(board.Settings.ColorSeed, -4);
    ASSERT_EQ(board.Tasks.size(), 3U);
    const auto* chips = dynamic_cast<const CollectChipsTask*>(board.Tasks[0].get());
    ASSERT_NE(chips, nullptr);
    EXPECT_EQ(chips->Color, C::Red);
    EXPECT_EQ(chips->RequiredAmount(), 12);
    EXPECT_NE(dynamic_cast<const CollectLocksTask*>(board.Tasks[1].get()), nullptr);
    // The entry has no amount, which reads as 0. Reading does not count the board; that is left to
    // the goal's set-up.
    EXPECT_EQ(board.Tasks[1]->RequiredAmount(), 0);
    EXPECT_NE(dynamic_cast<const SpreadFloorTilesTask*>(board.Tasks[2].get()), nullptr);
    EXPECT_EQ(board.Tasks[2]->RequiredAmount(), 30);
    EXPECT_EQ(board.Time, 1700000000);

    LevelBoard none;
    // A text without any board member is no error. It reads as a board with no patterns and no
    // goals.
    ASSERT_TRUE(LevelBoardReader::ReadText(R"({"wawes":[],"system":{"time":3}})", none));
    EXPECT_TRUE(none.Generator.empty()) << "no weights: the default colours";
    EXPECT_TRUE(none.Patterns.empty());
    EXPECT_TRUE(none.Tasks.empty());
}

TEST(LevelTasks, EveryGoalOfTheEditorsListIsAGoalClassAndWritesBack) {
    using Check = bool (*)(const ITask&);
    // The pointer argument carries nothing but the type T; it is null and never dereferenced.
    // Comparing typeid asks for the exact class, where dynamic_cast would also accept a class
    // derived from it. The inner lambda captures nothing, so it converts to a plain function
    // pointer that fits the table.
    const auto is = []<class T>(T*) -> Check { return [](const ITask& task) { return typeid(task) == typeid(T); }; };
    // Each row is a goal type, its data type and the class expected for the two. A data type of -1
    // means that the goal takes none. For type 6 the data type is the chip colour, so three rows
    // lead to the same class.
    const std::tuple<int, int, Check> cases[] = {
        {0, -1, is(static_cast<CollectOilTask*>(nullptr))},
        {1, -1, is(static_cast<SpreadFloorTilesTask*>(nullptr))},
        {2, 8, is(static_cast<CollectArtifactTask*>(nullptr))},
        {2, 15, is(static_cast<CollectShellsTask*>(nullptr))},
        {3, -1, is(static_cast<FreeFloorTilesTask*>(nullptr))},
        {4, -1, is(static_cast<EscortTask*>(nullptr))},
        {2, 6, is(static_cast<CollectBuoysTask*>(nullptr))},
        {2, 7, is(static_cast<CollectPlagueTask*>(nullptr))},
        {5, 4, is(static_cast<CollectLocksTask*>(nullptr))},
        {5, 3, is(static_cast<CollectSleepTask*>(nullptr))},
        {5, 5, is(static_cast<CollectBoxesTask*>(nullptr))},
        {6, 0, is(static_cast<CollectChipsTask*>(nullptr))},
        {6, 3, is(static_cast<CollectChipsTask*>(nullptr))},
        {6, 6, is(static_cast<CollectChipsTask*>(nullptr))},
        {7, -1, is(static_cast<ActivateSatellitesTask*>(nullptr))},
        {2, 11, is(static_cast<CollectBarriersTask*>(nullptr))},
        {2, 19, is(static_cast<CollectVolcanoesTask*>(nullptr))},
        {8, -1, is(static_cast<FreeFloorStripsTask*>(nullptr))},
        {2, 22, is(static_cast<CollectTurtlesTask*>(nullptr))},
        {2, 24, is(static_cast<CollectArtifactExitTask*>(nullptr))},
        {2, 25, is(static_cast<CollectChargesTask*>(nullptr))},
        {9, 26, is(static_cast<CollectContainersTask*>(nullptr))},
        {9, 29, is(static_cast<CollectRandomContainersTask*>(nullptr))},
        {10, -1, is(static_cast<CollectChestsTask*>(nullptr))},
    };
    for (const auto& [type, dataType, check] : cases) {
        LevelEditorFormatTask entry;
        entry.Type = type;
        entry.Data.Type = dataType;
        entry.Data.Amount = 7;
        // Creates the goal and describes it again. All three numbers must return as they went in,
        // since the writer depends on Describe giving what Create accepts.
        const auto task = LevelTasks::Create(entry);
        ASSERT_NE(task, nullptr) << type << "/" << dataType;
        EXPECT_TRUE(check(*task)) << type << "/" << dataType;
        EXPECT_EQ(task->RequiredAmount(), 7);
        const auto back = LevelTasks::Describe(*task);
        EXPECT_EQ(back.Type, type);
        EXPECT_EQ(back.Data.Type, dataType);
        EXPECT_EQ(back.Data.Amount, 7);
    }
    EXPECT_EQ(dynamic_cast<const CollectChipsTask&>(*LevelTasks::Create({6, {4, 0}})).Color, C::Green);
    // A data type of no goal of its kind, as the editor's own list drops it.
    for (const auto& [type, dataType] : {std::pair{2, 9}, {0, 5}, {6, 7}, {6, -1}, {11, -1}, {-1, -1}})
        EXPECT_EQ(LevelTasks::Create({type, {dataType, 0}}), nullptr) << type << "/" << dataType;
}

// A board of 4 x 3 cells in its ring, with every kind of cell content, and its read-back twin's expectations:
// the ghost cells behind the three emitters launch in their emitters' directions.
struct RoundTripBoard {
    // The drawing is complete before this body runs, as the member is initialised first. The body
    // adds what the drawing leaves open: launch directions of the ghost cells, the turn, the
    // route, the escort emitter, the exit and the traps.
    RoundTripBoard() {
        const auto at = [this](int x, int y) -> Slot& { return text.At(x, y); };
        // Ghost directions have to be set by hand because the reader derives them from the
        // emitters. The emitters in the top playing row launch down from the ring at y = 4, the
        // one at (3, 2) launches down from the ghost inside the board at (3, 3), and the one at
        // (4, 1) launches up from the ring at y = 0.
        at(1, 4).EmitDirection = D::Down;
        at(2, 4).EmitDirection = D::Down;
        at(3, 3).EmitDirection = D::Down;
        at(4, 0).EmitDirection = D::Up;
        at(4, 2).Turn = true;
        at(4, 2).TurnDirection = D::Left;
        at(1, 1).Route = true;
        at(1, 1).RouteDirections = {D::Up, D::Right};
        at(2, 1).EscortEmitter = true;
        at(2, 1).EscortTotal = 2;
        at(2, 1).EmitDirection = D::Right;
        at(3, 1).Exit = true;
        at(4, 3).TrapLock = true;
        at(1, 2).TrapSleep = true;
        // The drawing linked its cells before the changes above. Exits are rebuilt once all of
        // them are made, since ExpectSameBoard compares the exits as well. Holes are empty
        // pointers and are skipped.
        for (const auto& slot : *text.Field)
            if (slot) slot->UpdateExitNodes();
    }

    TextBoard text{{
        "@ @ @ @ @ @",
        "@ *r *. @ R2:g @",
        "@ X:b/o Nrg *.  ./t2> @",
        "@ ~. !S2< Q1> *^G @",
        "@ @ @ @ @ @",
    }};
};

TEST(LevelBoardWriter, ABoardWrittenAndReadBackIsTheSameBoard) {
    const RoundTripBoard drawn;
    LevelBoard board;
    board.Generator = {0, 3, 1, 0, 2, 0, 1};
    LevelPattern first;
    first.Field = drawn.text.Field;
    first.ColorsQueue = {C::Blue, C::Red};
    first.BoosterQueue = {BoosterType::Joker, std::nullopt, BoosterType::Police};
    board.Patterns.push_back(first);
    const TextBoard small({"@ @ @ @", "@ p # @", "@ . *<y @", "@ @ @ @"});
    // The emitter at (2, 1) launches left, so the ring cell on its right must launch left too, as
    // it will after reading.
    small.At(3, 1).EmitDirection = D::Left;
    board.Patterns.push_back({small.Field, {}, {}});
    board.Settings.Moves = 25;
    board.Settings.Stars3Score = 900;
    board.Settings.BoosterPolice = 5;
    board.Settings.ColorSeed = 77;
    // Three goals of different classes, one with an amount of 0. No set-up runs here, so that 0
    // must come back as 0 and not as a count.
    board.Tasks = {std::make_shared<CollectChipsTask>(5, C::Red), std::make_shared<CollectLocksTask>(0),
                   std::make_shared<SpreadFloorTilesTask>(3)};
    board.Time = 1700000000;

    const std::string text = LevelBoardWriter::Write(board);
    LevelBoard read;
    const auto result = LevelBoardReader::ReadText(text, read);
    ASSERT_TRUE(result) << result.Error() << "\n" << text;
    ASSERT_EQ(read.Patterns.size(), 2U);
    ExpectSameBoard(*drawn.text.Field, *read.Patterns[0].Field);
    ExpectSameBoard(*small.Field, *read.Patterns[1].Field);
    EXPECT_EQ(read.Generator, board.Generator);
    EXPECT_EQ(read.Patterns[0].ColorsQueue, first.ColorsQueue);
    EXPECT_EQ(read.Patterns[0].BoosterQueue, first.BoosterQueue);
    // A pattern without a boosterQueue member reads as two empty places. To come back empty, an
    // empty queue must therefore be written out as an empty array and not left out.
    EXPECT_TRUE(read.Patterns[1].BoosterQueue.empty());
    EXPECT_EQ(read.Settings.Moves, 25);
    EXPECT_EQ(read.Settings.Stars3Score, 900);
    EXPECT_EQ(read.Settings.BoosterPolice, 5);
    EXPECT_EQ(read.Settings.ColorSeed, 77);
    EXPECT_EQ(read.Settings.ArrowScore, 0);
    ASSERT_EQ(read.Tasks.size(), 3U);
    for (std::size_t i = 0; i < read.Tasks.size(); ++i) {
        // The pointers are to the base class, so typeid of the object they point to is needed to
        // compare the actual goal classes.
        EXPECT_EQ(std::type_index(typeid(*read.Tasks[i])), std::type_index(typeid(*board.Tasks[i])));
        EXPECT_EQ(read.Tasks[i]->RequiredAmount(), board.Tasks[i]->RequiredAmount());
    }
    EXPECT_EQ(read.Time, board.Time);
    // Writing the board just read must give the same text, which also covers members that the
    // checks above do not look at one by one.
    EXPECT_EQ(LevelBoardWriter::Write(read), text);
}

TEST(LevelBoardWriter, TheTextIsCompactWithTheMembersInTheirOrder) {
    const TextBoard drawn({"@ @ @ @", "@ *r # @", "@ . Xb: @", "@ @ @ @"});
    // The reader would give this ghost cell the direction of the emitter below it, so the drawn
    // board is brought into the same state.
    drawn.At(1, 3).EmitDirection = D::Down;
    LevelBoard board;
    board.Patterns.push_back({drawn.Field, {C::Green}, {std::nullopt}});
    board.Tasks = {std::make_shared<CollectBoxesTask>(0)};
    board.Time = 5;
    // The 4 x 4 drawing loses its ring and becomes 2 x 2. The hole is written as null, the box on
    // an empty cell has decorators but no element, and the emitter launching down gives no
    // direction. Weights that were not set are written as seven numbers, whereas a colour seed
    // that was not set does not appear. The text is compared as a whole, so a changed member order
    // fails too.
    EXPECT_EQ(LevelBoardWriter::Write(board),
              R"({"generator":[1,1,1,1,1,0,0],"fields":[{"width":2,"height":2,"cells":[[{"element":{"kind":"chip",)"
              R"("color":"red"},"emitter":true},null],[{},{"decorators":[{"kind":"box","color":"blue"}]}]],)"
              R"("colorsQueue":[4],"boosterQueue":[-1]}],"settings":{"moves":0,"stars1Score":0,"stars2Score":0,)"
              R"("stars3Score":0,"boosterMoves":0,"boosterJoker":0,"boosterBomb":0,"boosterRow":0,)"
              R"("chipProbabilityBump":0},"tasks":[{"type":5,"data":{"type":5,"amount":0}}],"system":{"time":5}})");
}

TEST(LevelBoardWriter, WhatNoLevelTextHoldsIsRefused) {
    LevelBoard tooSmall;
    // Taking the ring off a 3 x 3 field leaves a single playing cell, below the smallest size of
    // 2.
    tooSmall.Patterns.push_back({TextBoard({"@ @ @", "@ r @", "@ @ @"}).Field, {}, {}});
    EXPECT_THROW(LevelBoardWriter::Write(tooSmall), std::invalid_argument);
    LevelBoard tooWide;
    // A width of 15 leaves 13 playing cells, one more than the limit of 12, while the height of 4
    // leaves an allowed 2.
    tooWide.Patterns.push_back({std::make_shared<SlotMatrix>(Render::Vector2Int{15, 4}, nullptr), {}, {}});
    EXPECT_THROW(LevelBoardWriter::Write(tooWide), std::invalid_argument);
    LevelBoard hint;
    // The size is fine here, so it is the one cell the format cannot express that makes the whole
    // board fail.
    hint.Patterns.push_back({TextBoard({"@ @ @ @", "@ r . @", "@ . B? @", "@ @ @ @"}).Field, {}, {}});
    EXPECT_THROW(LevelBoardWriter::Write(hint), std::invalid_argument);
    struct OtherTask : BaseTask {
        OtherTask() : BaseTask(1) {}
        bool Validate(const std::shared_ptr<INode>& /*node*/, const RemoveElementOptions& /*options*/) override {
            return false;
        }
        void Setup(Tidewell::Game::Game& /*game*/) override {}
    };
    LevelBoard task;
    // The board has no patterns, which leaves the goal of an unlisted class as the reason for the
    // refusal.
    task.Tasks = {std::make_shared<OtherTask>()};
    EXPECT_THROW(LevelBoardWriter::Write(task), std::invalid_argument);
}

TEST(LevelBoardReader, WhatDoesNotReadFailsTheWholeTextNamingTheMember) {
    const std::string two = "[[{},{}],[{},{}]]";
    // Each row pairs a text with its full error: the path to the member with indexes from 0, then
    // what is wrong with it. In the size cases the cells array is empty as well, yet the error
    // names the width or height, so the size is checked before the rows are counted. A task
    // without data is reported with data type -1.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"fields":{}})", "fields: expected array, found object"},
        {Level(R"({"width":13,"height":2,"cells":[]})"), "fields[0].width: 13 is outside 2 to 12"},
        {Level(R"({"width":2,"height":10,"cells":[]})"), "fields[0].height: 10 is outside 2 to 9"},
        {Level(R"({"width":2,"height":2})"), "fields[0].cells: missing"},
        {Level(Pattern("[[{},{}]]")), "fields[0].cells: 1 row for a height of 2"},
        {Level(Pattern("[[{},{}],[{}]]")), "fields[0].cells[1]: 1 cell for a width of 2"},
        {Level(Pattern("[[5,{}],[{},{}]]")), "fields[0].cells[0][0]: expected object, found number"},
        {Level(Pattern(R"({"a":1})")), "fields[0].cells: expected array, found object"},
        {Level(Pattern(R"([[{},{"element":{"kind":"ship"}}],[{},{}]])")),
         R"(fields[0].cells[0][1].element.kind: "ship" is no element)"},
        {Level(Pattern(R"([[{},{"element":{"color":"red"}}],[{},{}]])")),
         "fields[0].cells[0][1].element.kind: missing"},
        {Level(Pattern(R"([[{},{}],[{"element":{"kind":"shell","level":5}},{}]])")),
         "fields[0].cells[1][0].element.level: 5 is outside 1 to 4"},
        {Level(Pattern(R"([[{"element":{"kind":"shell"}},{}],[{},{}]])")),
         "fields[0].cells[0][0].element.level: missing"},
        {Level(Pattern(R"([[{"element":{"kind":"buoy","level":1,"direction":"up"}},{}],[{},{}]])")),
         "fields[0].cells[0][0].element.direction: a buoy takes none"},
        {Level(Pattern(R"([[{"element":{"kind":"bomb","level":1}},{}],[{},{}]])")),
         "fields[0].cells[0][0].element.level: a bomb takes none"},
        {Level(Pattern(R"([[{"element":{"kind":"chip"}},{}],[{},{}]])")),
         "fields[0].cells[0][0].element.color: missing"},
        {Level(Pattern(R"([[{"element":{"kind":"chip","color":"pink"}},{}],[{},{}]])")),
         R"(fields[0].cells[0][0].element.color: "pink" is no colour)"},
        {Level(Pattern(R"([[{"element":{"kind":"chip","color":"red","direction":"north"}},{}],[{},{}]])")),
         R"(fields[0].cells[0][0].element.direction: "north" is no direction)"},
        {Level(Pattern(R"([[{"element":{"kind":"container","colors":["red",3]}},{}],[{},{}]])")),
         "fields[0].cells[0][0].element.colors[1]: expected string, found number"},
        {Level(Pattern(R"([[{"element":{"kind":"block","level":12}},{}],[{},{}]])")),
         "fields[0].cells[0][0].element.level: 12 is outside 0 to 11"},
        {Level(Pattern(R"([[{"decorators":[{"kind":"box"},{"kind":"rope","level":4}]},{}],[{},{}]])")),
         "fields[0].cells[0][0].decorators[1].level: 4 is outside 1 to 3"},
        {Level(Pattern(R"([[{"decorators":[{"kind":"chip","color":"red"}]},{}],[{},{}]])")),
         R"(fields[0].cells[0][0].decorators[0].kind: "chip" is no decorator)"},
        {Level(Pattern(R"([[{"floor":{"kind":"ice"}},{}],[{},{}]])")),
         R"(fields[0].cells[0][0].floor.kind: "ice" is no floor)"},
        {Level(Pattern(R"([[{"floor":{"kind":"strip","level":2,"size":3}},{}],[{},{}]])")),
         "fields[0].cells[0][0].floor.size: 3 is outside 1 to 2"},
        {Level(Pattern(R"([[{"route":["up","down","left"]},{}],[{},{}]])")),
         "fields[0].cells[0][0].route: 3 sides, at most 2"},
        {Level(Pattern(R"([[{"emitDirection":"up"},{}],[{},{}]])")),
         "fields[0].cells[0][0].emitDirection: the cell is no emitter"},
        {Level(Pattern(R"([[{"escortEmitter":-1},{}],[{},{}]])")),
         "fields[0].cells[0][0].escortEmitter: -1 is negative"},
        {Level(Pattern(R"([[{"turn":"none"},{}],[{},{}]])")), R"(fields[0].cells[0][0].turn: "none" is no direction)"},
        {Level(Pattern(R"([[{"closed":1},{}],[{},{}]])")),
         "fields[0].cells[0][0].closed: expected boolean, found number"},
        {Level(R"({"width":2,"height":2,"cells":)" + two + R"(,"colorsQueue":[1,7]})"),
         "fields[0].colorsQueue[1]: 7 is no colour"},
        {Level(R"({"width":2,"height":2,"cells":)" + two + R"(,"boosterQueue":[3]})"),
         "fields[0].boosterQueue[0]: 3 is no booster"},
        {Level(Pattern(two) + R"(,{"width":1,"height":2,"cells":[]})"), "fields[1].width: 1 is outside 2 to 12"},
        {R"({"generator":[]})", "generator: no weights"},
        {R"({"generator":[1,1,1,1,1,1,1,1]})", "generator: 8 weights for 7 colours"},
        {R"({"generator":"many"})", "generator: expected array, found string"},
        {R"({"generator":[1,2.5]})", "generator[1]: expected integer, found 2.5"},
        {R"({"tasks":[{"type":2,"data":{"type":9,"amount":5}}]})", "tasks[0]: no goal has type 2 and data type 9"},
        {R"({"tasks":[{"type":6}]})", "tasks[0]: no goal has type 6 and data type -1"},
        {R"({"tasks":[{"type":0,"data":{"amount":"all"}}]})", "tasks[0].data.amount: expected integer, found string"},
        {R"({"settings":{"moves":-1},"fields":[]})", "settings.moves: -1 is negative"},
    };
    for (const auto& [text, error] : cases) {
        LevelBoard board;
        // A value no case contains, set to show that a failed read leaves the caller's board as it
        // was instead of filling it halfway.
        board.Time = 42;
        const auto result = LevelBoardReader::ReadText(text, board);
        // The error text below exists only for a failed read, so a text that reads by mistake ends
        // the test here.
        ASSERT_FALSE(result) << text;
        EXPECT_EQ(result.Error(), error) << text;
        EXPECT_EQ(board.Time, 42) << "nothing is kept of a text that does not read";
        EXPECT_TRUE(board.Patterns.empty());
    }
    LevelBoard board;
    const auto malformed = LevelBoardReader::ReadText(R"({"fields":[)", board);
    ASSERT_FALSE(malformed);
    // rfind with position 0 can match at the very start only, so this tests for a prefix. The
    // column and what follows it are left open.
    EXPECT_EQ(malformed.Error().rfind("Malformed JSON at line 1, column ", 0), 0U) << malformed.Error();
}

TEST(LevelBoardReader, OnlyAFileWithBoardMembersHasABoard) {
    LevelData shipped;
    shipped.WawesCount = 3;
    EXPECT_FALSE(LevelBoardReader::HasBoard(shipped));
    // Runs over pointers to members, so that each of the three is set alone on fresh data. One of
    // them is enough to make a board, even as an empty array, while a wave count on its own is
    // not.
    for (Json::Value LevelData::*member : {&LevelData::Generator, &LevelData::Patterns, &LevelData::Tasks}) {
        LevelData data;
        data.*member = Json::Value::MakeArray();
        EXPECT_TRUE(LevelBoardReader::HasBoard(data));
    }
}

}  // namespace
}  // namespace Tidewell::Game
