#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/GameTutorialShowSignal.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "platform/engine/Log.h"
#include "tests/level/GameSceneFixture.h"
#include "tutorials/Records/LockFieldForTutorialCommand.h"
#include "tutorials/Records/TryShowTutorialCommand.h"

namespace Tidewell {
namespace {

Game::TutorialData Record(int move, const std::string& speech) {
    Game::TutorialData record;
    record.Move = move;
    record.Options = Game::GameTutorialOptions{};
    record.Options->Narrator = NarratorData{speech, {0.5f, 0.5f}, "", ""};
    return record;
}

// A level's per-move records played through the two commands on a real level record: the move's start as the
// turn pipeline counts it, then main iterations with the board at rest.
class PerMoveTutorials : public ::testing::Test {
protected:
    void SetUp() override {
        game.LevelData = std::make_shared<Game::Level>();
        shown = signal->Subscribe([this](const Game::GameTutorialOptions& options) {
            announced.push_back(options.Narrator ? options.Narrator->Speech : std::string("?"));
        });
    }
    void StartMove() {
        game.MadeMoves += 1;
        lock.Execute();
    }

    Game::Game game;
    std::shared_ptr<Game::GameTutorialShowSignal> signal = std::make_shared<Game::GameTutorialShowSignal>();
    Tutorials::LockFieldForTutorialCommand lock{game};
    Tutorials::TryShowTutorialCommand show{game, signal};
    std::vector<std::string> announced;
    Engine::Connection shown;
};

// Records at moves 1 and 3: move 1's step comes at the first iteration, once; after the first move starts
// nothing is held; after the second the board is held until it rests, and move 3's step comes once.
TEST_F(PerMoveTutorials, EachMovesStepIsAnnouncedOnceAndTheBoardHeldUntilItRests) {
    game.LevelData->Tutorials = {Record(1, "first"), Record(3, "third"), Record(3, "shadowed")};
    show.Execute();
    show.Execute();
    EXPECT_EQ(announced, std::vector<std::string>{"first"});

    StartMove();
    EXPECT_FALSE(game.LockedForTutorial);
    EXPECT_FALSE(game.CurrentMoveTutorialProcessed);
    show.Execute();
    EXPECT_EQ(announced.size(), 1u) << "move 2 has none";

    StartMove();
    EXPECT_TRUE(game.LockedForTutorial);
    game.Animate(false);
    show.Execute();
    EXPECT_TRUE(game.LockedForTutorial) << "held while the board moves";
    EXPECT_EQ(announced.size(), 1u);
    game.Release(false);
    show.Execute();
    show.Execute();
    EXPECT_FALSE(game.LockedForTutorial);
    EXPECT_EQ(announced, (std::vector<std::string>{"first", "third"})) << "the first record of a move only";
}

// While the bot plays no step comes, but the hold still ends at rest; the step comes once the bot is off.
// After the result nothing comes at all.
TEST_F(PerMoveTutorials, NoStepWhileTheBotPlaysOrAfterTheResult) {
    game.LevelData->Tutorials = {Record(2, "second")};
    StartMove();
    ASSERT_TRUE(game.LockedForTutorial);
    game.BotEnabled = true;
    show.Execute();
    EXPECT_FALSE(game.LockedForTutorial);
    EXPECT_TRUE(announced.empty());
    game.BotEnabled = false;
    show.Execute();
    EXPECT_EQ(announced, std::vector<std::string>{"second"});

    game.MadeMoves = 0;
    game.CurrentMoveTutorialProcessed = false;
    game.Finished = true;
    StartMove();
    show.Execute();
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_TRUE(game.LockedForTutorial) << "nothing runs after the result";
}

// A record read without a step announces nothing, is logged once and handled, not looked at again.
TEST_F(PerMoveTutorials, ARecordWithoutAStepIsPassedOver) {
    Engine::LogCapture log(Engine::LogLevel::Warning);
    Engine::Log::SetConsole(false);
    Game::TutorialData empty;
    empty.Move = 1;
    game.LevelData->Tutorials = {empty};
    show.Execute();
    show.Execute();
    Engine::Log::SetConsole(true);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(game.CurrentMoveTutorialProcessed);
    EXPECT_EQ(log.Count("The tutorial of move 1 has no step"), 1);
}

class PerMoveTutorialsInTheScene : public Testing::GameSceneFixture {};

// The game scene runs them on its own signals: a move's start, and the main iteration once the game is prepared.
TEST_F(PerMoveTutorialsInTheScene, TheGameSceneBindsBothCommands) {
    auto level = Testing::MakeLevel(7);
    level->Tutorials = {Record(1, "first"), Record(2, "second")};
    Enter(Testing::OptionsFor(level));
    std::vector<std::string> seen;
    Engine::Connection shownConnection = Scene().Resolve<Game::GameTutorialShowSignal>()->Subscribe(
        [&](const Game::GameTutorialOptions& options) { seen.push_back(options.Narrator->Speech); });
    Game::Game& record = GameRecord();
    // A goal still open, so the iteration's goal check does not finish the level first.
    record.Tasks.push_back(std::make_shared<Game::FreeFloorTilesTask>(5));
    Fire<Game::MainIterationSignal>();
    EXPECT_TRUE(seen.empty()) << "not before the game is prepared";
    record.Prepared = true;
    Fire<Game::MainIterationSignal>();
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    // The move's own count comes first on the move's start.
    Fire<Game::MoveMadeStartSignal>(Render::Vector2{});
    EXPECT_EQ(record.MadeMoves, 1);
    EXPECT_TRUE(record.LockedForTutorial);
    Fire<Game::MainIterationSignal>();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace Tidewell
