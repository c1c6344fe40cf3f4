/*
 * Exercises the game record directly, without running a scene: its starting values, its lock and
 * animation counters, and the answers it works out from the board, level, goals and statistics it
 * holds. The tests assign those parts by hand and then ask, so what an answer depends on can be
 * seen from the lines just before it. Several cases leave a part unset, because the record has to
 * answer without a level or equipment too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/Elements/Base/BaseDecorator.h"
#include "board/Elements/Floors/Pad.h"
#include "board/Elements/Floors/Strip.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/ColoredElement.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Plague.h"
#include "board/Elements/Pieces/Police.h"
#include "board/Game.h"
#include "board/Tasks/BaseTask.h"
#include "board/Tasks/FreeFloorStripsTask.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "tests/board/BoardFixture.h"

namespace Tidewell::Game {
namespace {

using D = ElementDirection;

class Wrap : public BaseDecorator {
public:
    explicit Wrap(std::shared_ptr<IElement> element) { SetElement(std::move(element)); }
};

// A goal that counts exactly the node it was made for.
class NodeGoal : public BaseTask {
public:
    NodeGoal(int amount, std::shared_ptr<INode> node) : BaseTask(amount), _node(std::move(node)) {}
    bool Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) override {
        // Pointers are compared, so another element built with the same arguments does not count.
        return node == _node;
    }
    void Setup(Tidewell::Game::Game& /*game*/) override {}

private:
    std::shared_ptr<INode> _node;
};

std::shared_ptr<Level> LevelWithStars(int one, int two, int three) {
    auto level = std::make_shared<Level>();
    level->Data.WawesForOneStar = one;
    level->Data.WawesForTwoStar = two;
    level->Data.WawesForThreeStar = three;
    return level;
}

TEST(GameRecord, StartsIdleWithAnEmptyBoard) {
    const Game game;
    EXPECT_EQ(game.Field->Size(), (Render::Vector2Int{0, 0}));
    EXPECT_TRUE(game.FieldAtRest());
    EXPECT_FALSE(game.UILockedNow());
    EXPECT_FLOAT_EQ(game.WaweTime, 20);
    EXPECT_FLOAT_EQ(game.BattleTimeScale(), 1);
    EXPECT_TRUE(game.HasAnimations);
    EXPECT_TRUE(game.HasIdles);
    EXPECT_EQ(game.LastFallDirection, D::None);
    EXPECT_EQ(game.BotMode, BotMode::Single);
    EXPECT_EQ(game.LevelType, LevelType::MainChain);
    EXPECT_EQ(game.LevelData, nullptr);
    EXPECT_EQ(game.LevelResult, nullptr);
    EXPECT_EQ(game.EquipPlayerStats, nullptr);
    EXPECT_FALSE(game.ActiveBooster || game.StartBooster || game.GarageBooster || game.MatchBonusBooster);
    EXPECT_FALSE(game.Started || game.Prepared || game.Finished || game.BotEnabled);
    EXPECT_EQ(game.LevelSettings.BoosterMoves, 0);
    EXPECT_EQ(game.LevelSettings.Stars3Score, 0);
    // With no level there are no tutorials to search, and the answer is an empty optional.
    EXPECT_EQ(game.GetCurrentMoveTutorial(), std::nullopt);
}

// A scene entered without options still has every book to clone, in the level and in the record.
TEST(GameRecord, DefaultLevelAndRecordHoldAllThreeBooks) {
    const Level level;
    const auto fire = level.BaseFireBookStats.Clone();
    const auto earth = level.BaseEarthBookStats.Clone();
    const auto air = level.BaseAirBookStats.Clone();
    // Asserted rather than expected, because the lines below dereference all three.
    ASSERT_TRUE(fire && earth && air);
    EXPECT_EQ(fire->Type, MagicSchool::Fire);
    EXPECT_EQ(earth->Type, MagicSchool::Earth);
    EXPECT_EQ(air->Type, MagicSchool::Air);

    const Game game;
    EXPECT_NE(game.BattleFireBookStats.Clone(), nullptr);
    EXPECT_EQ(game.BattleEarthBookStats.Type, MagicSchool::Earth);
    EXPECT_EQ(game.BattleAirBookStats.Type, MagicSchool::Air);
}

TEST(GameRecord, AnimationAndInterfaceCounters) {
    Game game;
    // The flag says whether the animation locks the interface as well. After both calls two
    // animations run and one lock is held; Release(true) ends one animation and the lock,
    // Release(false) the other animation.
    game.Animate(true);
    EXPECT_TRUE(game.UILockedNow());
    EXPECT_FALSE(game.FieldAtRest());
    game.Animate(false);
    game.Release(true);
    EXPECT_FALSE(game.UILockedNow());
    EXPECT_FALSE(game.FieldAtRest());
    game.Release(false);
    EXPECT_TRUE(game.FieldAtRest());

    // Locks are counted, so two LockUI calls need two ReleaseUI calls before the interface is
    // free.
    game.LockUI();
    game.LockUI();
    game.ReleaseUI();
    EXPECT_TRUE(game.UILockedNow());
    game.ReleaseUI();
    EXPECT_FALSE(game.UILockedNow());
    EXPECT_TRUE(game.FieldAtRest());
}

TEST(GameRecord, FieldAtRestAsksEveryCell) {
    struct Case {
        const char* name;
        std::shared_ptr<IElement> element;
        bool fallLocked;
        bool atRest;
    };
    auto busy = std::make_shared<BaseElement>(D::Down);
    // The move is never completed, so this element stays busy for its case.
    busy->Move();
    // Joker, bomb and police pieces keep the field from rest unless they were built as hints. The
    // check looks at the element lying directly in the cell, which is why a wrapped real bomb
    // passes. A fall lock fails the cell whatever it holds, even nothing.
    const Case cases[] = {
        {"empty cell", nullptr, false, true},
        {"fall-locked empty cell", nullptr, true, false},
        {"idle piece", std::make_shared<BaseElement>(D::Down), false, true},
        {"moving piece", busy, false, false},
        {"hint chip", std::make_shared<ColoredElement>(D::Down, ElementColor::Red, true), false, true},
        {"hint joker", std::make_shared<Joker>(D::Down, true), false, true},
        {"hint bomb", std::make_shared<Bomb>(D::Down, true), false, true},
        {"hint police", std::make_shared<Police>(D::Down, true), false, true},
        {"real joker", std::make_shared<Joker>(D::Down, false), false, false},
        {"real bomb", std::make_shared<Bomb>(D::Down, false), false, false},
        {"real police", std::make_shared<Police>(D::Down, false), false, false},
        {"wrapped real bomb", std::make_shared<Wrap>(std::make_shared<Bomb>(D::Down, false)), false, true},
        {"hint bomb under a fall lock", std::make_shared<Bomb>(D::Down, true), true, false},
    };
    for (const auto& c : cases) {
        Game game;
        // A single cell of the board is changed in each case, so the result depends on that cell
        // alone.
        game.Field = Testing::MakeBoard(2, 2, {{1, 1}});  // a hole passes as well
        auto& slot = *game.Field->Item(0, 1);
        slot.SetElement(c.element);
        if (c.fallLocked) slot.LockFall();
        EXPECT_EQ(game.FieldAtRest(), c.atRest) << c.name;
    }
}

TEST(GameRecord, StarsByWavesStarted) {
    struct Case {
        int waves;
        int one, two, three;
        int stars;
    };
    // A threshold is met when the waves reach it: 4 against 5/5/5 gives 0 stars and 5 gives all 3.
    // Waves beyond the last threshold still give 3.
    const Case cases[] = {
        {0, 1, 2, 3, 0},
        {1, 1, 2, 3, 1},
        {2, 1, 2, 3, 2},
        {3, 1, 2, 3, 3},
        {9, 1, 2, 3, 3},
        {4, 5, 5, 5, 0},
        {5, 5, 5, 5, 3},
        // The empty level that stands in for one that failed to load: every threshold 0 is met at once.
        {0, 0, 0, 0, 3},
    };
    for (const auto& c : cases) {
        Game game;
        game.LevelData = LevelWithStars(c.one, c.two, c.three);
        game.CurrentWaweNumber = c.waves;
        EXPECT_EQ(game.GetStarsCount(), c.stars) << c.waves << " waves, " << c.one << "/" << c.two << "/" << c.three;
    }
    // Without a level there are no thresholds to compare with, so five waves earn nothing.
    Game noLevel;
    noLevel.CurrentWaweNumber = 5;
    EXPECT_EQ(noLevel.GetStarsCount(), 0);
}

TEST(GameRecord, SummedStatsAddTheEquipment) {
    auto level = std::make_shared<Level>();
    level->EquipPlayerStats.AttackDamage.Value = 2;
    level->EquipPlayerStats.AttackRange.Value = 0.5F;
    level->EquipPlayerStats.DodgeChance.Value = 4;
    Game game;
    game.BattlePlayerStats.AttackDamage.Value = 10;
    game.BattlePlayerStats.AttackRange.Value = 3;
    game.BattlePlayerStats.Health.Value = 100;
    EXPECT_FLOAT_EQ(game.SummaryDamage(), 10);  // no equipment yet: no crash, no bonus

    // The aliasing constructor makes a pointer to the member that shares ownership of the level.
    // The level cannot be freed while the record uses its stats, and the later write to Health is
    // seen through it: 100 + 0 at first, then 100 + 7.
    game.EquipPlayerStats = std::shared_ptr<PlayerStats>(level, &level->EquipPlayerStats);
    EXPECT_FLOAT_EQ(game.SummaryDamage(), 12);
    EXPECT_FLOAT_EQ(game.SummaryAttackRange(), 3.5F);
    EXPECT_FLOAT_EQ(game.SummaryHealth(), 100);
    EXPECT_FLOAT_EQ(game.SummaryDodgeChance(), 4);
    level->EquipPlayerStats.Health.Value = 7;  // the level's object itself, not a copy
    EXPECT_FLOAT_EQ(game.SummaryHealth(), 107);
}

TEST(GameRecord, TargetElementsAndMoveTutorials) {
    Game game;
    const auto node = std::make_shared<BaseElement>(D::Down);
    EXPECT_FALSE(game.IsTargetElement(node, {}));
    // An amount of 0 makes this goal complete from the start, so it is passed over even though it
    // would accept the node.
    game.Tasks.push_back(std::make_shared<NodeGoal>(0, node));
    EXPECT_FALSE(game.IsTargetElement(node, {}));  // completed goals count nothing
    // The finished goal is still in the list; one open goal that accepts the node is enough.
    game.Tasks.push_back(std::make_shared<NodeGoal>(1, node));
    EXPECT_TRUE(game.IsTargetElement(node, {}));
    EXPECT_FALSE(game.IsTargetElement(std::make_shared<BaseElement>(D::Down), {}));

    game.LevelData = std::make_shared<Level>();
    // Added out of order on purpose: the lookup goes by the move number, one more than the moves
    // made, and not by position. With 0 made it finds 1, with 1 made it finds 2, and with 2 made
    // there is no entry for 3.
    game.LevelData->Tutorials.push_back({2, {}});
    game.LevelData->Tutorials.push_back({1, {}});
    ASSERT_TRUE(game.GetCurrentMoveTutorial());
    EXPECT_EQ(game.GetCurrentMoveTutorial()->Move, 1);
    game.MadeMoves = 1;
    EXPECT_EQ(game.GetCurrentMoveTutorial()->Move, 2);
    game.MadeMoves = 2;
    EXPECT_FALSE(game.GetCurrentMoveTutorial());
}

TEST(GameRecord, PlagueIsFoundOnlyAsItLies) {
    Game game;
    EXPECT_FALSE(game.PlagueExists());
    game.Field = Testing::MakeBoard(2, 1);
    // Inside a decorator the plague is not reported; only the one placed directly in the second
    // cell is.
    game.Field->Item(0, 0)->SetElement(std::make_shared<Wrap>(std::make_shared<Plague>()));
    EXPECT_FALSE(game.PlagueExists());
    game.Field->Item(1, 0)->SetElement(std::make_shared<Plague>());
    EXPECT_TRUE(game.PlagueExists());
}

TEST(GameRecord, FloorGoalsCountTheBoardUnlessAnAmountIsStated) {
    Game game;
    game.Field = Testing::MakeBoard(4, 2, {{3, 1}});
    // Four pads in the bottom row and one more at (0, 1) make the 5 that the tile goal counts. The
    // strip at (1, 1) is left out of that number and is the 1 of the strip goal.
    for (int x = 0; x < 4; ++x) game.Field->Item(x, 0)->SetFloor(std::make_shared<Pad>());
    game.Field->Item(0, 1)->SetFloor(std::make_shared<Pad>());
    game.Field->Item(1, 1)->SetFloor(std::make_shared<Strip>(1, 2, D::Right));

    FreeFloorTilesTask counted(0);
    counted.Setup(game);
    EXPECT_EQ(counted.RequiredAmount(), 5);
    // A stated amount is kept by Setup: 3 stays 3 although the board has 5 pads.
    FreeFloorTilesTask stated(3);
    stated.Setup(game);
    EXPECT_EQ(stated.RequiredAmount(), 3);
    FreeFloorStripsTask strips(0);
    strips.Setup(game);
    EXPECT_EQ(strips.RequiredAmount(), 1);
    // With default options the strip lying on the board is not accepted as a freed one.
    EXPECT_FALSE(strips.Validate(game.Field->Item(1, 1)->Floor, {}));
}

TEST(GameRecord, LevelStatsAreKeptAcrossRecords) {
    // The map is static and shared by every record in the process, so the test uses a key of its
    // own.
    const Game::LevelStatsKey key{4242, 17, 1};
    { ++Game().LevelStartStats[key]; }
    // The first increment went through a temporary record that is already destroyed; the count of
    // 2 shows that its entry outlived it.
    ++Game::LevelStartStats[key];
    EXPECT_EQ(Game::LevelStartStats[key], 2);
    // Removed again, or a repeated run in the same process would start from 2.
    Game::LevelStartStats.erase(key);
}

}  // namespace
}  // namespace Tidewell::Game
