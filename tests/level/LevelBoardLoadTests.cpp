/*
 * Writes levels with a board to the device's data folder, loads them through the project's level
 * manager and enters the game scene, to check what the scene makes of them. DeviceLevel writes and
 * loads, Pattern picks which of the level's boards is played, and the scene's game record and
 * generator are then compared with the JSON. A faulty board shows up when the scene is set up, not
 * when the level is loaded, so the log is captured between the two. ExpectNoBoard describes the
 * state that a missing or unreadable board leaves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/Commands/InitGeneratorCommand.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Queries/Generator.h"
#include "board/Tasks/CollectChipsTask.h"
#include "board/Tasks/CollectOilTask.h"
#include "core/Levels/ILevelDataManager.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

using Game::ElementColor;

// Two patterns: a plain 2 x 2 board, and a 3 x 2 board of cyan and red chips with an emitter, an iceberg on
// oil and a hole. Red and cyan are the level's colours, cyan its first.
const std::string BoardMembers = R"(
    "generator": [0, 0, 1, 0, 0, 0, 1],
    "fields": [
        {"width": 2, "height": 2, "cells": [[{}, {}], [{}, {}]]},
        {"width": 3, "height": 2, "colorsQueue": [6, 2], "cells": [
            [{"emitter": true}, {"element": {"kind": "chip", "color": "cyan"}},
             {"element": {"kind": "iceberg"}, "floor": {"kind": "oil"}}],
            [{"element": {"kind": "chip", "color": "cyan"}}, {"element": {"kind": "chip", "color": "red"}}, null]]}],
    "tasks": [{"type": 6, "data": {"type": 6, "amount": 0}}, {"type": 0, "data": {"type": -1, "amount": 4}}])";

// A level's board from its file on the device, through the level loading and the game scene's set-up.
class LevelBoardLoad : public GameSceneFixture {
protected:
    // Writes level `id` of the player's chain on the device, with three waves and `members`, and loads it as
    // the level start does.
    std::shared_ptr<Game::Level> DeviceLevel(int id, const std::string& members) {
        const std::string text =
            R"({"wawes": [{"enemyCount": 1, "enemies": {"blueShard": 1}, "dely": 60}], "wawesCount": 1,
                "wawesForOneStar": 1, "wawesForTwoStar": 1, "wawesForThreeStar": 1, )" +
            members + "}";
        // The path has to match the load below: the player's chain is the folder, and the name
        // joins the id and the 0 passed as second argument, as in 910_0.json.
        const auto folder = data.Path() / "Levels" / player->Chain();
        std::filesystem::create_directories(folder);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
        // function returns a level.
        EXPECT_TRUE(Engine::Files::WriteAtomic(folder / (std::to_string(id) + "_0.json"), text));
        auto levels = app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
        auto task = levels->LoadLevelDataCachedAsync(id, 0, player->Chain(), Game::LevelDataSource::Any);
        // The task completes while frames run. The limit of 600 turns a load that never ends into
        // a failure instead of a hang.
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) app->GetRuntime().RunFrames(1);
        EXPECT_TRUE(task.IsCompleted());
        // Result is read from a completed task alone. Otherwise the caller gets null, which is why
        // the tests assert the level before using it.
        auto level = task.IsCompleted() ? task.Result() : nullptr;
        EXPECT_TRUE(level) << "level " << id;
        return level;
    }

    // `pattern` is an index from 0 into the level's "fields".
    std::shared_ptr<Game::StartGameOptions> Pattern(std::shared_ptr<Game::Level> level, int pattern) {
        auto options = OptionsFor(std::move(level));
        options->LevelPattern = pattern;
        return options;
    }

    // No board means an empty field, no goals and the default weights, even if the level's JSON
    // lists tasks and weights of its own.
    void ExpectNoBoard() {
        auto& game = GameRecord();
        EXPECT_EQ(game.Field->Size(), (Render::Vector2Int{0, 0}));
        EXPECT_TRUE(game.Tasks.empty());
        EXPECT_EQ(Scene().Resolve<Game::Generator>()->GetCurrentWeights(), Game::InitGeneratorCommand::DefaultWeights);
    }
};

TEST_F(LevelBoardLoad, TheSceneSetsUpThePlayedPatternsBoardItsColoursAndTheGoals) {
    auto level = DeviceLevel(910, BoardMembers);
    ASSERT_TRUE(level);
    Enter(Pattern(level, 1));
    ASSERT_TRUE(Loaded("Game"));
    auto& game = GameRecord();
    ASSERT_EQ(game.Field->Size(), (Render::Vector2Int{5, 4})) << "three by two inside the ghost ring";
    // The JSON lists rows from the top, while the field counts y from the bottom, and the ghost
    // ring shifts both by one. Row 0, column 0 becomes (1, 2), and the red chip in row 1, column 1
    // becomes (2, 1).
    const auto emitter = game.Field->Item(1, 2);
    ASSERT_NE(emitter, nullptr);
    EXPECT_TRUE(emitter->Emitter);
    EXPECT_FALSE(emitter->ExitNodes.empty());
    const auto chip = std::dynamic_pointer_cast<Game::Chip>(game.Field->Item(2, 1)->Element);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->Color, ElementColor::Red);
    // A null cell in the JSON is a hole, with no item at all in the field.
    EXPECT_EQ(game.Field->Item(3, 1), nullptr);
    // The obstacle set-up ran on the level's board.
    EXPECT_TRUE(game.ContainsIcebergMechanics);
    ASSERT_EQ(game.IcebergSlots.size(), 1U);
    EXPECT_EQ(game.IcebergSlots.front(), game.Field->Item(3, 2));
    // The goals were made and set up: all the cyan chips of the board, four oil tiles.
    ASSERT_EQ(game.Tasks.size(), 2U);
    const auto* cyan = dynamic_cast<const Game::CollectChipsTask*>(game.Tasks[0].get());
    ASSERT_NE(cyan, nullptr);
    EXPECT_EQ(cyan->Color, ElementColor::Cyan);
    // The amount 0 in the JSON stands for as many as the board holds, here two cyan chips. The oil
    // goal's 4 is taken as given, although the board has one oil tile.
    EXPECT_EQ(cyan->RequiredAmount(), 2);
    EXPECT_NE(dynamic_cast<const Game::CollectOilTask*>(game.Tasks[1].get()), nullptr);
    EXPECT_EQ(game.Tasks[1]->RequiredAmount(), 4);
    auto& generator = *Scene().Resolve<Game::Generator>();
    EXPECT_EQ(generator.GetCurrentWeights(), (std::vector<int>{0, 0, 1, 0, 0, 0, 1}));
    // GetNextColor takes the colour out of the queue, so cyan is gone when the queue is read on
    // the next line.
    EXPECT_EQ(generator.GetNextColor(), ElementColor::Cyan) << "the pattern's first preset colour";
    EXPECT_EQ(generator.GetColorsQueue(), std::vector<ElementColor>{ElementColor::Red});

    // The cached level stays as it was read: a second visit plays a board of its own.
    const auto first = game.Field;
    app->GetRuntime().Scenes().UnloadScene("Game");
    app->GetRuntime().RunFrames(2);
    Enter(Pattern(level, 0));
    // `game` belongs to the unloaded scene, so the record is fetched again. Pattern 0 is 2 x 2,
    // and the ring makes it 4 x 4.
    ASSERT_EQ(GameRecord().Field->Size(), (Render::Vector2Int{4, 4}));
    EXPECT_NE(GameRecord().Field, first);
}

// One unknown element kind drops the whole board, its weights and goals included, and the message
// gives the path to it: row 0, column 1 of the first field. The level itself still loads and
// starts.
TEST_F(LevelBoardLoad, ABoardThatDoesNotReadIsLoggedAndTheLevelPlaysWithoutOne) {
    auto level = DeviceLevel(911, R"("generator": [0, 1], "fields": [{"width": 2, "height": 2, "cells":
        [[{}, {"element": {"kind": "ship"}}], [{}, {}]]}], "tasks": [{"type": 0}])");
    ASSERT_TRUE(level);
    Engine::LogCapture log;
    Start(OptionsFor(level));
    ASSERT_TRUE(Loaded("Game"));
    EXPECT_EQ(log.Count(R"(Unable to read the board of level 911: fields[0].cells[0][1].element.kind: "ship" is no )"
                        R"(element)"),
              1);
    ExpectNoBoard();
    EXPECT_EQ(startCount, 1);
}

TEST_F(LevelBoardLoad, APatternTheLevelLacksIsLoggedAndTheLevelPlaysWithoutABoard) {
    auto level = DeviceLevel(912, BoardMembers);
    ASSERT_TRUE(level);
    Engine::LogCapture log;
    Enter(Pattern(level, 2));
    ASSERT_TRUE(Loaded("Game"));
    // With two patterns the valid indices are 0 and 1, so 2 is the first one beyond them.
    EXPECT_EQ(log.Count("Unable to read the board of level 912: fields: no pattern 2 among 2"), 1);
    ExpectNoBoard();
}

TEST_F(LevelBoardLoad, AShippedLevelHasNoBoard) {
    auto levels = app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
    // The built-in storage is named as the source so that a level file on the device cannot take
    // its place.
    auto task = levels->LoadLevelDataCachedAsync(1, 0, "main", Game::LevelDataSource::BuiltInLevelsStorage);
    for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) app->GetRuntime().RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    auto level = task.Result();
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->Data.Patterns.IsNull());
    Engine::LogCapture log;
    Enter(OptionsFor(level));
    ExpectNoBoard();
    // Having no board is a normal case for a level and is not logged as a failed read.
    EXPECT_EQ(log.Count("Unable to read the board"), 0);
}

}  // namespace
}  // namespace Tidewell::Testing
