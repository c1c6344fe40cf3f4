/*
 * Runs the bot's commands on drawn boards and checks which emitter it launches from, when it holds
 * back, and how it moves on after a decided level. BotBoard binds the commands to their signals in
 * a container, so a test switches the bot on with Activate, may fix the colour with NextColor, and
 * lets it act with Iterate. Launches, iteration requests and level switches are recorded by
 * listeners and compared afterwards. Level loads are asynchronous, so tests that finish a level
 * also call Settle to let the frames run. Positions are written as "x,y" with y counted from the
 * bottom.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardSignals.h"
#include "board/Bot/ActivateBotCommand.h"
#include "board/Bot/MakeMoveWithBotCommand.h"
#include "board/Bot/ProcessGameFinishWithBotCommand.h"
#include "board/Commands/InitGeneratorCommand.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/Queries/Generator.h"
#include "board/Queries/MatchFinder.h"
#include "board/Queries/MovesFinder.h"
#include "board/Tasks/CollectOilTask.h"
#include "board/Tasks/SpreadFloorTilesTask.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Log.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/inject/Container.h"
#include "tests/board/TextBoard.h"
#include "tests/core/LevelsFixture.h"

namespace Tidewell::Game {
namespace {

using Testing::TextBoard;
using C = ElementColor;
using Texts = std::vector<std::string>;

// Gives "0,3" for the slot at x = 0, y = 3. A null slot becomes the text "none", so it shows up in
// a failed comparison instead of crashing the test.
std::string At(const std::shared_ptr<Slot>& slot) {
    return slot ? std::to_string(slot->Position.x) + "," + std::to_string(slot->Position.y) : "none";
}

// A level source whose every load fails with an error, as a broken disk would.
class ThrowingLevels : public ILevelDataManager {
public:
    // The task returned has already failed, so the call itself does not throw. The error appears
    // only when the caller takes the result, as with a real load that breaks off.
    template <class T>
    static Engine::Task<T> Failed() {
        Engine::TaskCompletionSource<T> source;
        source.SetException(std::make_exception_ptr(std::runtime_error("disk unreadable")));
        return source.GetTask();
    }
    Engine::Task<std::shared_ptr<Level>> LoadLevelDataAsync(int, int, std::string, LevelDataSource,
                                                            std::shared_ptr<const LevelsManifest>) override {
        return Failed<std::shared_ptr<Level>>();
    }
    Engine::Task<std::shared_ptr<Level>> LoadLevelDataCachedAsync(int, int, std::string, LevelDataSource) override {
        return Failed<std::shared_ptr<Level>>();
    }
    Engine::Task<std::shared_ptr<const LevelsManifest>> LoadManifestAsync(std::string, LevelDataSource) override {
        return Failed<std::shared_ptr<const LevelsManifest>>();
    }
    Engine::Task<std::shared_ptr<const LevelsManifest>> LoadManifestCachedAsync(std::string, LevelDataSource) override {
        return Failed<std::shared_ptr<const LevelsManifest>>();
    }
    Engine::Task<std::shared_ptr<const LevelsManifest>> LoadRemoteManifestAsync(std::string) override {
        return Failed<std::shared_ptr<const LevelsManifest>>();
    }
    Engine::Task<std::shared_ptr<const LevelsManifest>> LoadRemoteManifestCachedAsync(std::string) override {
        return Failed<std::shared_ptr<const LevelsManifest>>();
    }
    // The methods that do not load anything hand their argument back unchanged, so the loads and
    // the sync are the only sources of errors.
    LevelData& PrepareLevelData(LevelData& levelData, int) override { return levelData; }
    LevelData& ShuffleLevelData(LevelData& levelData, int) override { return levelData; }
    TutorialData& PrepareTutorialData(int, TutorialData& tutorialData) override { return tutorialData; }
    bool DeleteLevelsChainsExceptActual(const std::string&) override { return false; }
    Engine::Task<bool> SyncLevelsWithRemoteAsync(std::string) override { return Failed<bool>(); }
    void ClearCache() override {}
};

// The bot's commands bound as the game scene binds them, over a drawn board and a real level data manager
// whose device folder holds the level files a test writes.
class BotBoard : public Tidewell::Testing::LevelsFixture {
public:
    // The game must have its field and level before the container starts, and the signals must be
    // declared before the listeners at the end subscribe to them.
    explicit BotBoard(const Texts& rows, bool throwingLevels = false) {
        Engine::Log::SetConsole(false);
        // The time scale is global and activation raises it to 4, so each board starts by putting
        // it back to 1.
        Engine::Time::SetTimeScale(1);
        Draw(rows);
        game->Started = true;
        game->LevelData = std::make_shared<Level>();
        // The current level is 7, which makes 8 the next one in the tests that finish a level.
        game->LevelData->Id = 7;
        game->LevelSettings.ColorSeed = 99;
        container.BindInstance(game);
        // The player is a member of the fixture, so the pointer gets an empty deleter. Otherwise
        // the container would delete an object it does not own.
        container.BindInstance(std::shared_ptr<Player>(&player, [](Player*) {}));
        if (throwingLevels) {
            container.BindInstanceAs<ILevelDataManager>(std::make_shared<ThrowingLevels>());
        } else {
            // The fixture owns the manager as well, so the same empty deleter is needed here.
            container.BindInstanceAs<ILevelDataManager>(
                std::shared_ptr<ILevelDataManager>(manager.get(), [](ILevelDataManager*) {}));
        }
        container.BindInstance(random);
        container.Bind<MatchFinder>();
        container.Bind<MovesFinder>();
        container.Bind<Generator>();
        container.DeclareSignal<StartElementEmitSignal>();
        container.DeclareSignal<RequestGameIterationSignal>();
        container.DeclareSignal<SwitchToGameSignal>();
        // Two commands listen to the same signal. The one for a decided level is bound ahead of
        // the one that makes a move.
        container.BindSignal<MainIterationSignal>().ToCommand<ProcessGameFinishWithBotCommand>();
        container.BindSignal<MainIterationSignal>().ToCommand<MakeMoveWithBotCommand>();
        container.BindSignal<ActivateBotSignal>().ToCommand<ActivateBotCommand>();
        container.Start();
        container.Resolve<Generator>()->Initialize(InitGeneratorCommand::DefaultWeights);
        // The listeners capture this, so they must not outlive the board. The destructor clears
        // them while the members they write to still exist.
        listeners.Add(container.Resolve<StartElementEmitSignal>()->Subscribe(
            [this](const SlotPtr& slot) { launches.push_back(At(slot)); }));
        listeners.Add(container.Resolve<RequestGameIterationSignal>()->Subscribe([this] { ++iterations; }));
        listeners.Add(container.Resolve<SwitchToGameSignal>()->Subscribe(
            [this](const StartGameOptions& options) { switches.push_back(options); }));
    }
    ~BotBoard() { listeners.Clear(); }
    BotBoard(const BotBoard&) = delete;
    BotBoard& operator=(const BotBoard&) = delete;

    // Also called in the middle of a test to swap the board. The game's field has to be set again
    // each time, or the bot would go on playing on the old one.
    void Draw(const Texts& rows) {
        board = std::make_unique<TextBoard>(rows);
        game->Field = board->Field;
    }
    void Activate(BotMode mode) { container.Resolve<ActivateBotSignal>()->Fire(mode); }
    void Iterate() { container.Resolve<MainIterationSignal>()->Fire(); }
    // The colour stays forced for later launches too: one call covers several iterations in the
    // generator tests.
    void NextColor(C color) { container.Resolve<Generator>()->ForceColor(color); }
    // The file name joins the level and the player's cohort: level 8 for cohort 0 would be
    // "8_0.json". The stream is a temporary, so the file is closed and complete when the statement
    // ends.
    void WriteLevel(int id) {
        const auto folder = DeviceChain(player.Chain());
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (std::to_string(id) + "_" + std::to_string(player.Cohort) + ".json"))
            << Tidewell::Testing::LevelText(3);
    }
    // Frames until the level load has ended one way or the other.
    void Settle() {
        // A fixed number of frames, so a load that never ends makes the checks fail instead of
        // hanging the test.
        for (int i = 0; i < 20; ++i) runtime.Step();
    }

    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::shared_ptr<GameplayRandom> random = std::make_shared<GameplayRandom>(5);
    Inject::Container container;
    std::unique_ptr<TextBoard> board;
    std::vector<std::string> launches;
    std::vector<StartGameOptions> switches;
    int iterations = 0;
    Engine::ConnectionSet listeners;
};

// Three emitters over columns of chips; red launched down column 0 or 2 lands on two reds.
const Texts Pairs{
    "*  *  *",
    ".  g  .",
    "r  y  r",
    "r  y  r",
};

TEST(Bot, ActivationSetsTheModeSpeedsTheBoardUpAndAsksForAnIteration) {
    BotBoard bot(Pairs);
    bot.Activate(BotMode::Chain);
    EXPECT_TRUE(bot.game->BotEnabled);
    EXPECT_EQ(bot.game->BotMode, BotMode::Chain);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 4);
    EXPECT_EQ(bot.iterations, 1);
    // Undoes the speed-up for tests that come later in the same process.
    Engine::Time::SetTimeScale(1);
}

TEST(Bot, MakesNoMoveUnlessTheBoardIsReadyAndLeavesTheMovesAlone) {
    const std::vector<std::pair<std::string, std::function<void(BotBoard&)>>> cases{
        {"a piece in flight", [](BotBoard& b) { b.game->ElementEmitted = true; }},
        {"bot off", [](BotBoard& b) { b.game->BotEnabled = false; }},
        {"level decided", [](BotBoard& b) { b.game->Finished = true; }},
        {"animation running", [](BotBoard& b) { b.game->Animate(false); }},
        {"not started", [](BotBoard& b) { b.game->Started = false; }},
        {"interface locked", [](BotBoard& b) { b.game->LockUI(); }},
        {"no empty emitter",
         [](BotBoard& b) {
             // Both emitters of this board already carry a piece, so there is nowhere to launch
             // from.
             b.Draw({"*r *b", "g   y"});
         }},
    };
    for (const auto& [name, spoil] : cases) {
        BotBoard bot(Pairs);
        // The bot is switched on before the board is spoiled. The other way round, activation
        // would undo the "bot off" case.
        bot.Activate(BotMode::Single);
        // A value that tells the outcomes apart: a blocked iteration leaves the 3, while a move
        // made by the bot replaces it with BotMoves.
        bot.game->Moves = 3;
        spoil(bot);
        bot.Iterate();
        EXPECT_TRUE(bot.launches.empty()) << name;
        EXPECT_EQ(bot.game->Moves, 3) << name;
    }
    // The counterpart with nothing spoiled. It shows that the same setup does launch, so each case
    // above is held back by its one change.
    BotBoard ready(Pairs);
    ready.Activate(BotMode::Single);
    ready.game->Moves = 3;
    ready.Iterate();
    EXPECT_EQ(ready.launches.size(), 1U);
    EXPECT_EQ(ready.game->Moves, MakeMoveWithBotCommand::BotMoves);
}

TEST(Bot, PicksTheHeaviestMatchTheFirstInBoardOrderOnATie) {
    // In the second case column 0 has one red on top of a blue and column 2 has two reds, so
    // column 2 wins. In the third only column 1 has reds. The emitters are in the top one of four
    // rows, so y is 3.
    const std::vector<std::pair<Texts, std::string>> cases{
        {Pairs, "0,3"},  // equal weights in columns 0 and 2
        {{"*  *  *", ".  g  .", "r  y  r", "b  y  r"}, "2,3"},
        {{"*  *  *", ".  .  .", "b  r  y", "b  r  y"}, "1,3"},
    };
    for (const auto& [rows, expected] : cases) {
        BotBoard bot(rows);
        bot.Activate(BotMode::Single);
        bot.NextColor(C::Red);
        bot.Iterate();
        ASSERT_EQ(bot.launches.size(), 1U);
        EXPECT_EQ(bot.launches[0], expected) << rows[2];
    }
}

TEST(Bot, FloorGoalsSteerTheLaunchAndOilWinsOverSpread) {
    // Column 0 ends on oil, column 1 on a spread tile, column 2 on neither.
    const Texts floors{"*   *   *", "./o ./s .", "y   g   b"};
    struct Case {
        bool oil, spread;
        std::string expected;
    };
    // None of the chips is red, so no match competes with the goals. With both goals set, the oil
    // in column 0 must win over the spread tile in column 1.
    for (const auto& [oil, spread, expected] :
         {Case{true, false, "0,2"}, Case{false, true, "1,2"}, Case{true, true, "0,2"}}) {
        BotBoard bot(floors);
        if (oil) bot.game->Tasks.push_back(std::make_shared<CollectOilTask>(3));
        if (spread) bot.game->Tasks.push_back(std::make_shared<SpreadFloorTilesTask>(3));
        bot.Activate(BotMode::Single);
        bot.NextColor(C::Red);
        bot.Iterate();
        ASSERT_EQ(bot.launches.size(), 1U);
        EXPECT_EQ(bot.launches[0], expected) << oil << spread;
    }
}

TEST(Bot, APendingPoliceGoesDownTheBusiestRouteTheFirstOfEqualOnes) {
    // Routes of 2, 5 and 5 chips.
    BotBoard bot({
        "*  *  *",
        ".  r  b",
        ".  b  r",
        ".  r  b",
        "r  b  r",
        "b  r  b",
    });
    // The chips alternate between red and blue, so no two neighbours match and only the number of
    // chips on the way can decide. Columns 1 and 2 tie at five, and the first is taken.
    bot.game->GarageBooster = BoosterType::Police;
    bot.Activate(BotMode::Chain);
    bot.Iterate();
    ASSERT_EQ(bot.launches.size(), 1U);
    EXPECT_EQ(bot.launches[0], "1,5");
}

TEST(Bot, GeneratorModeLaunchesOnlyOffTheBoardAndNamesAMissingColour) {
    // Column 0 is open to the bottom edge; column 1 stops on a chip.
    {
        BotBoard bot({"*  *", ".  r", ".  b"});
        bot.Activate(BotMode::Generator);
        bot.NextColor(C::Red);
        // Three reds in a row stay within the run limit tested below, so the same open column can
        // be used each time.
        for (int i = 0; i < 3; ++i) bot.Iterate();
        EXPECT_EQ(bot.launches, (std::vector<std::string>{"0,2", "0,2", "0,2"}));
    }

    BotBoard missing({"*  *", ".  r", ".  b"});
    missing.Activate(BotMode::Generator);
    missing.NextColor(C::Green);
    // Caught by hand because the message matters as well as the type. If nothing is thrown,
    // ADD_FAILURE reports it.
    try {
        missing.Iterate();
        ADD_FAILURE() << "no error";
    } catch (const BotColorError& e) {
        EXPECT_STREQ(e.what(), "Green color isn't on the field");
    }
    EXPECT_TRUE(missing.launches.empty());
    // A decorated chip shows its colour.
    missing.Draw({"*  *", ".  X:g", ".  b"});
    // Green is still the forced colour. The only green on the new board is inside the decorated
    // chip, so the launch proves that it was counted.
    EXPECT_NO_THROW(missing.Iterate());
    EXPECT_EQ(missing.launches.size(), 1U);
}

TEST(Bot, GeneratorModeStopsAColourRunWhileOthersWait) {
    BotBoard bot({"*  *", ".  r", ".  b"});
    bot.Activate(BotMode::Generator);
    bot.NextColor(C::Red);
    // Four launches of one colour still pass, and the fifth is refused. The count of four after
    // the error shows that the refused launch never left the emitter.
    for (int i = 0; i < 4; ++i) bot.Iterate();
    EXPECT_EQ(bot.launches.size(), 4U);
    try {
        bot.Iterate();
        ADD_FAILURE() << "no error";
    } catch (const BotColorError& e) {
        EXPECT_STREQ(e.what(), "Red color was emitted more than 3 times in a row");
    }
    EXPECT_EQ(bot.launches.size(), 4U);
    // Another colour starts a new run.
    bot.NextColor(C::Blue);
    EXPECT_NO_THROW(bot.Iterate());
}

TEST(Bot, GeneratorModeAllowsARunOfTheOnlyColour) {
    // Only one colour on the board: a run of it is no fault.
    BotBoard single({"*  *", ".  r", ".  r"});
    single.Activate(BotMode::Generator);
    single.NextColor(C::Red);
    // Six launches go past the point where the run above was stopped. The limit holds only while
    // another colour is on the board.
    for (int i = 0; i < 6; ++i) EXPECT_NO_THROW(single.Iterate());
    EXPECT_EQ(single.launches.size(), 6U);
}

TEST(Bot, GeneratorModeMakesNoMoveWithoutAnExit) {
    // Every launch would stop on the board: no move, and nothing thrown.
    BotBoard closed({"*  *", "b  r"});
    // A chip sits right below each emitter. Red is on the board, so the missing colour error does
    // not apply either, and the iteration has to end quietly.
    closed.Activate(BotMode::Generator);
    closed.NextColor(C::Red);
    EXPECT_NO_THROW(closed.Iterate());
    EXPECT_TRUE(closed.launches.empty());
}

TEST(Bot, ADecidedLevelStartsTheSameOrTheNextLevelWithTheBotOn) {
    struct Case {
        BotMode mode;
        int expected;
    };
    // Single mode repeats level 7, and the two other modes go on to 7 + 1 = 8.
    for (const auto& [mode, expected] :
         {Case{BotMode::Single, 7}, Case{BotMode::Chain, 8}, Case{BotMode::Generator, 8}}) {
        BotBoard bot(Pairs);
        // Both files exist in each case, so the level that gets loaded depends on the mode alone.
        bot.WriteLevel(7);
        bot.WriteLevel(8);
        bot.game->LevelType = LevelType::MainChain;
        bot.game->LevelId = "7";
        bot.game->LevelPattern = 2;
        bot.Activate(mode);
        bot.game->Finished = true;
        bot.Iterate();
        EXPECT_FALSE(bot.game->FieldAtRest());  // held while the level loads
        EXPECT_TRUE(bot.launches.empty());
        bot.Settle();
        ASSERT_EQ(bot.switches.size(), 1U);
        const auto& start = bot.switches[0];
        ASSERT_TRUE(start.LevelData);
        EXPECT_EQ(start.LevelData->Id, expected);
        EXPECT_EQ(start.BotMode, mode);
        EXPECT_TRUE(start.Boosters.empty());
        EXPECT_FALSE(start.BonusBoosters.has_value());
        // The id and the pattern are carried over from the finished game, so this stays "7" even
        // when level 8 was loaded. The level itself is told by LevelData.
        EXPECT_EQ(start.LevelId, "7");
        EXPECT_EQ(start.LevelPattern, 2);
        // A second iteration while loading or after the switch starts nothing more.
        bot.Iterate();
        bot.Settle();
        EXPECT_EQ(bot.switches.size(), 1U);
    }
}

TEST(Bot, WithoutANextLevelOrWhenTheLoadFailsTheBoardIsGivenBack) {
    // Two ways to end without a level: with false the file for level 8 does not exist, with true
    // each load fails with an error.
    for (const bool throwing : {false, true}) {
        BotBoard bot(Pairs, throwing);
        bot.WriteLevel(7);  // the chain ends here
        // Has to exist before the iteration that starts the load, so that the logged error is
        // caught.
        Engine::LogCapture log;
        bot.Activate(BotMode::Chain);
        bot.game->Finished = true;
        bot.Iterate();
        bot.Settle();
        EXPECT_TRUE(bot.switches.empty()) << throwing;
        // The hold taken while loading must be released on both paths, or the board and the
        // interface would stay blocked for good.
        EXPECT_TRUE(bot.game->FieldAtRest()) << throwing;
        EXPECT_FALSE(bot.game->UILockedNow()) << throwing;
        // Only the failing disk leaves this message, and it is logged once. A chain that simply
        // ends has no such error to report.
        if (throwing) {
            EXPECT_EQ(log.Count("disk unreadable"), 1);
        }
        EXPECT_TRUE(bot.launches.empty()) << throwing;
    }
}

}  // namespace
}  // namespace Tidewell::Game
