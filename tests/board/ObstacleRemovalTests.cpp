/*
 * Fires single removals and hits on small boards drawn as text and checks how blocks, storm,
 * containers, chests, satellites and volcanoes answer them. A test looks first at what changed
 * within the call itself, then runs frames so that views answer and delayed removals happen, and
 * compares the drawn board again. The first text row is the top of the board while y counts up
 * from the bottom, so in a three-row drawing (0, 2) is the top left cell. In the expected drawings
 * x stands for an obstacle whatever its level or colours, so those are read from the piece itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/Tasks/CollectChestsTask.h"
#include "board/Tasks/CollectVolcanoesTask.h"
#include "tests/board/ObstacleFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using D = ElementDirection;
using Rows = std::vector<std::string>;
using Colors = std::vector<ElementColor>;
constexpr auto Red = ElementColor::Red;
constexpr auto Blue = ElementColor::Blue;
constexpr auto Green = ElementColor::Green;

// The id ties removals together: chips fired with the same id count as one match, which decides
// how many colours a container gives up. The other options keep their defaults.
RemoveElementOptions Match(const std::string& id) {
    RemoveElementOptions options;
    options.MatchID = id;
    return options;
}

// Removes the piece at (x, y) as one chip of a match.
void RemoveMatched(ObstacleBoard& b, int x, int y, const std::string& id) {
    b.Signal<RemoveElementSignal>().Fire(b.At(x, y).Element, Match(id));
}

// Gives null both for an empty cell and for a piece of another type, so a bare truth check on the
// result also checks the type.
template <class T>
std::shared_ptr<T> PieceAt(const ObstacleBoard& b, int x, int y) {
    return std::dynamic_pointer_cast<T>(b.At(x, y).Element);
}

// Compares pointers, not kinds, so a chest or container put in place of a removed one is not
// mistaken for it. The count tells whether one given object was removed once, twice or not at all.
int Count(const std::vector<std::shared_ptr<IElement>>& list, const std::shared_ptr<IElement>& element) {
    return static_cast<int>(std::count(list.begin(), list.end(), element));
}

// Long enough for every view to answer and every removal to end.
void Settle(ObstacleBoard& b) { b.Run(20); }

// The level is the number of cells the block looks at in its direction, not the number of pieces
// it removes. Level 3 over an empty cell, a piece and the edge spends its three steps on those and
// removes one piece, while level 2 facing down stops short of the red chip in the third cell.
TEST(RemoveBlock, TheFirstHitOpensItAndRemovesThePiecesAlongItsDirectionSecondHitNothing) {
    struct Case {
        const char* what;
        Rows rows;
        Rows after;
    };
    const Case cases[] = {
        {"level 2 facing down", {"K2", "k", "k", "r"}, {"x", ".", ".", "r"}},
        {"level 2 facing right", {"K2> k> k> r"}, {"x> . . r"}},
        {"level 1 facing up, the chip above falls in", {"r", "k^", "K1^"}, {".", "r", "x^"}},
        {"level 1 facing left", {"r k< K1<"}, {"r . x<"}},
        {"facing none as down", {"K1", "k"}, {"x", "."}},
        // Empty cells and cells off the board are passed over.
        {"level 3 over an empty cell, a piece and the board's edge", {"K3", ".", "T"}, {"x", ".", "."}},
        {"level 2 over a hole", {"K2", "#", "k"}, {"x", "#", "."}},
    };
    for (const auto& c : cases) {
        ObstacleBoard b(c.rows);
        // Each case draws one block, and the k pieces are not of this type, so the scan ends with
        // that block wherever it lies.
        std::shared_ptr<Block> found;
        for (const auto& slot : *b.game->Field) {
            if (auto piece = slot ? std::dynamic_pointer_cast<Block>(slot->Element) : nullptr) found = piece;
        }
        ASSERT_TRUE(found) << c.what;
        b.Signal<RemoveElementSignal>().Fire(found, RemoveElementOptions{});
        // Opening and its event belong to the call itself, so they are checked before a frame has
        // run; the drawing is compared after Settle.
        EXPECT_TRUE(found->Opened) << c.what;
        EXPECT_EQ(b.blocksOpened, (std::vector<std::shared_ptr<IElement>>{found})) << c.what;
        Settle(b);
        EXPECT_EQ(b.Pieces(), c.after) << c.what;
        EXPECT_EQ(b.game->MoveRemovals, 0) << c.what;
        EXPECT_FALSE(found->Removed()) << c.what;  // the block stays, open
        EXPECT_EQ(Count(b.removing, found), 0) << c.what;

        // Taken once the first hit has fully settled, so one more removal from the second hit
        // would show as a larger count.
        const auto removals = b.removing.size();
        b.Signal<RemoveElementSignal>().Fire(found, RemoveElementOptions{});
        Settle(b);
        EXPECT_EQ(b.blocksOpened.size(), 1U) << c.what;
        EXPECT_EQ(b.removing.size(), removals) << c.what;
    }
}

TEST(RemovePlague, AStormClearedBySideHitsIsRememberedForTheMoveAndRemovedOnce) {
    ObstacleBoard b({"Z r", "R1:Z r"});
    const auto plague = b.At(0, 1).Element;
    EXPECT_FALSE(b.game->PlagueRemoved);
    // The chip at (1, 1) is beside the bare storm at (0, 1), not the roped one below it. The flag
    // is set within the call, while the cell is expected to be empty after Settle.
    RemoveMatched(b, 1, 1, "m");
    EXPECT_TRUE(b.game->PlagueRemoved);
    EXPECT_EQ(Count(b.removing, plague), 1);
    Settle(b);
    EXPECT_FALSE(b.At(0, 1).Element);
}

TEST(RemoveContainer, OneMatchGivesOneColourAndTheContainerIsRenewed) {
    // Red, red, blue wanted; a red match of three with two of its chips beside the container.
    ObstacleBoard b({". . r", "Nrrb n r", "n n r"});
    const auto core = PieceAt<Container>(b, 0, 1);
    // This is the shared list, not a copy. The renewed core points to the same one, so a colour
    // taken from the old container stays taken for the new.
    const auto colors = core->Colors;
    const std::vector<std::shared_ptr<IElement>> old{core, b.At(1, 1).Element, b.At(0, 0).Element, b.At(1, 0).Element};
    // The chips go from the bottom up: (2, 0) lies beside the filler at (1, 0) and (2, 1) beside
    // the filler at (1, 1). Both carry m1, so red, red, blue becomes red, blue and not blue alone.
    for (int y = 0; y < 3; ++y) RemoveMatched(b, 2, y, "m1");

    EXPECT_EQ(*colors, (Colors{Red, Blue}));
    const auto renewed = PieceAt<Container>(b, 0, 1);
    ASSERT_TRUE(renewed);
    EXPECT_NE(renewed, core);
    EXPECT_EQ(renewed->Colors, colors);  // the same list
    // The new core is held at first; the loop after Settle checks that no piece on the board is
    // still held.
    EXPECT_TRUE(renewed->Catched());
    for (const auto& piece : old) EXPECT_EQ(Count(b.removing, piece), 1);
    EXPECT_EQ(b.game->MoveRemovals, 3);  // the chips'; the container's removals are not counted
    Settle(b);
    EXPECT_EQ(b.Pieces(), (Rows{". . .", "x x .", "x x ."}));
    for (const auto& slot : *b.game->Field) {
        if (slot->Element) {
            EXPECT_FALSE(slot->Element->Catched());
        }
    }
    EXPECT_EQ(*PieceAt<Container>(b, 0, 1)->Colors, (Colors{Red, Blue}));
}

TEST(RemoveContainer, TheContainerTheSideHitsReachFirstTakesTheColourTheOtherIsHitAsAnyPiece) {
    // The chip between them hits the right container first (sides go top, right, bottom, left).
    ObstacleBoard b({"Nr n r Nrb n", "n n . n n"});
    const auto left = PieceAt<Container>(b, 0, 1);
    const auto right = PieceAt<Container>(b, 3, 1);
    const auto leftFiller = b.At(1, 1).Element;
    // The chip is red and both containers want red, so the order of the sides decides. Its top is
    // off the board, its right is the core at (3, 1), and its left, the filler at (1, 1), comes
    // last, when m1 has already given its colour.
    RemoveMatched(b, 2, 1, "m1");

    EXPECT_EQ(*right->Colors, (Colors{Blue}));
    EXPECT_EQ(*left->Colors, (Colors{Red}));
    // The left container's filler was removed by the common removal and replaced by a new filler.
    EXPECT_EQ(Count(b.removing, leftFiller), 1);
    EXPECT_TRUE(PieceAt<ContainerDummy>(b, 1, 1));
    EXPECT_NE(b.At(1, 1).Element, leftFiller);
    EXPECT_EQ(PieceAt<Container>(b, 0, 1), left);  // its core was not hit
    Settle(b);
    EXPECT_EQ(b.Pieces(), (Rows{"x x . x x", "x x . x x"}));
}

// The three matches touch different parts of the container: the filler at (1, 1), the filler at
// (1, 0), then the core from above. The list goes from red, red, blue to red, blue, then to blue,
// then to nothing.
TEST(RemoveContainer, LaterMatchesTakeOneColourEachAndTheLastTakesTheContainerOffTheBoard) {
    ObstacleBoard b({"b . .", "Nrrb n r", "n n r"});
    RemoveMatched(b, 2, 1, "m1");
    Settle(b);
    EXPECT_EQ(*PieceAt<Container>(b, 0, 1)->Colors, (Colors{Red, Blue}));
    RemoveMatched(b, 2, 0, "m2");
    Settle(b);
    EXPECT_EQ(*PieceAt<Container>(b, 0, 1)->Colors, (Colors{Blue}));
    const auto core = PieceAt<Container>(b, 0, 1);
    RemoveMatched(b, 0, 2, "m3");

    // The core leaves no next state and the fillers vanish with it.
    EXPECT_TRUE(core->Colors->empty());
    // The last hit marks the core as removed at once but leaves it in its cell until frames run,
    // so a lookup right after the hit still finds it there.
    EXPECT_EQ(b.At(0, 1).Element, core);
    EXPECT_TRUE(core->Removed());
    Settle(b);
    EXPECT_EQ(b.Pieces(), (Rows{". . .", ". . .", ". . ."}));
}

TEST(RemoveContainer, AHitWithoutAColouredRecoilLeavesTheListAndRenewsTheHitPiece) {
    ObstacleBoard b({"Nrb n", "n n"});
    const auto core = PieceAt<Container>(b, 0, 1);
    const auto filler = b.At(1, 0).Element;
    // The hit comes from a bomb and carries no match id, so it brings no colour to take. Landing
    // on the filler and then on the core, it replaces each of them once, and the new core still
    // wants red and blue.
    RemoveElementOptions wave;
    wave.Secondary = true;
    wave.Source = std::make_shared<Bomb>(D::Down, false);
    b.Signal<HitSlotSignal>().Fire(b.SlotAt(1, 0), wave);
    b.Signal<HitSlotSignal>().Fire(b.SlotAt(0, 1), wave);

    EXPECT_EQ(*core->Colors, (Colors{Red, Blue}));
    EXPECT_EQ(Count(b.removing, filler), 1);
    EXPECT_EQ(Count(b.removing, core), 1);
    const auto renewed = PieceAt<Container>(b, 0, 1);
    ASSERT_TRUE(renewed);
    EXPECT_NE(renewed, core);
    EXPECT_EQ(*renewed->Colors, (Colors{Red, Blue}));
    EXPECT_TRUE(PieceAt<ContainerDummy>(b, 1, 0));
    EXPECT_NE(b.At(1, 0).Element, filler);
    Settle(b);
    EXPECT_EQ(b.Pieces(), (Rows{"x x", "x x"}));
}

TEST(RemoveRandomContainer, TheColoursLeftAreDealtAnewAmongTheBoardsColours) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        ObstacleBoard b({"Mrrg m r", "m m g", "b . ."}, seed);
        auto& generator = *b.container.Resolve<Generator>();
        generator.Initialize({0, 1, 1, 0, 1});  // blue, red, green
        generator.PrepareColor();
        // New colours are drawn from this set, so the checks below mean nothing unless it holds.
        ASSERT_EQ(
            std::set<ElementColor>(generator.GetCurrentFieldColors().begin(), generator.GetCurrentFieldColors().end()),
            (std::set<ElementColor>{Red, Green, Blue}));
        const auto colors = PieceAt<RandomContainer>(b, 0, 2)->Colors;
        // The match takes one red and leaves red and green, which are then swapped for colours of
        // the board. The draw is random, so the twelve seeds check that the two stay different and
        // belong to the board, not which ones they become.
        RemoveMatched(b, 2, 2, "m1");

        // The list was fetched before the match, so the new colours must have been written into
        // that same list.
        ASSERT_EQ(colors->size(), 2U) << seed;
        EXPECT_NE((*colors)[0], (*colors)[1]) << seed;
        for (const auto color : *colors) EXPECT_TRUE(color == Red || color == Green || color == Blue) << seed;
        EXPECT_TRUE(PieceAt<RandomContainer>(b, 0, 2)->Catched());
    }
}

TEST(RemoveRandomContainer, RepeatedColoursStayRepeatedAndColoursTheBoardDoesNotDealStay) {
    ObstacleBoard b({"r g b"});
    auto& generator = *b.container.Resolve<Generator>();
    generator.Initialize({0, 1, 1, 0, 1});
    generator.PrepareColor();
    RemoveRandomContainerElementCommand command(b.container.Resolve<RemovalServices>(), generator, *b.random);
    // A draw maps colours, not entries: both reds get the same new colour, green gets another, and
    // cyan, which the generator was not given, is kept. It is repeated because one random draw
    // could meet this by chance.
    for (int i = 0; i < 20; ++i) {
        const auto colors = command.GenerateNewColors({Red, ElementColor::Cyan, Red, Green});
        ASSERT_EQ(colors.size(), 4U);
        EXPECT_EQ(colors[0], colors[2]);
        EXPECT_EQ(colors[1], ElementColor::Cyan);
        EXPECT_NE(colors[0], colors[3]);
        EXPECT_NE(colors[0], ElementColor::Cyan);
    }
}

TEST(RemoveChest, AnOpenChestCountsForTheGoalAndIsRespawnedAClosedOneIsOnlyRespawned) {
    ObstacleBoard b({"H1 r H2", "r . r"});
    b.game->ChestsSlots = {b.SlotAt(0, 1), b.SlotAt(2, 1)};
    auto goal = std::make_shared<CollectChestsTask>(3);
    b.game->Tasks = {goal};
    const auto open = b.At(0, 1).Element;
    const auto closed = b.At(2, 1).Element;
    // Level 1 is an open chest and level 2 a closed one. The one chip hits both, so an amount of 1
    // shows that the closed chest added nothing.
    RemoveMatched(b, 1, 1, "m1");  // beside both chests

    EXPECT_EQ(goal->CurrentAmount(), 1);
    EXPECT_EQ(b.taskUpdates, (std::vector<std::shared_ptr<ITask>>{goal}));
    // Both were taken by the common removal and replaced by a chest of their level.
    EXPECT_EQ(Count(b.removing, open), 1);
    EXPECT_EQ(Count(b.removing, closed), 1);
    EXPECT_EQ(PieceAt<Chest>(b, 0, 1)->Level, 1);
    EXPECT_EQ(PieceAt<Chest>(b, 2, 1)->Level, 2);
    Settle(b);
    EXPECT_EQ(b.Pieces(), (Rows{"x . x", "r . r"}));

    // A level without a chest goal: the open chest is only respawned.
    b.game->Tasks.clear();
    // The first hit put a new chest here, so the pointer must be fetched again; the old one would
    // count the earlier removal.
    const auto respawned = b.At(0, 1).Element;
    RemoveMatched(b, 0, 0, "m2");
    EXPECT_EQ(Count(b.removing, respawned), 1);
    Settle(b);
    EXPECT_EQ(goal->CurrentAmount(), 1);
    EXPECT_EQ(b.taskUpdates.size(), 1U);
    EXPECT_EQ(b.Pieces(), (Rows{"x . x", ". . r"}));
}

TEST(RemoveChest, TheHitThatCompletesTheGoalTakesEveryChestOffHalfASecondLater) {
    ObstacleBoard b({"H1 r H2 H1"});
    b.game->ChestsSlots = {b.SlotAt(0, 0), b.SlotAt(2, 0)};  // the last chest is on no chest cell
    auto goal = std::make_shared<CollectChestsTask>(1);
    b.game->Tasks = {goal};
    // The hit on the open chest at (0, 0) meets the goal of 1. The closed chest at (2, 0) later
    // goes with it, as both are on chest cells, while the one at (3, 0) stays.
    RemoveMatched(b, 1, 0, "m1");
    EXPECT_TRUE(goal->Completed());
    Settle(b);
    EXPECT_EQ(b.Pieces(), (Rows{"x . x x"}));

    // At 0.01 s a frame, half a second is 50 frames. Settle has used 20, so about 30 are left.
    const int after = b.RunUntil([&] { return !b.At(0, 0).Element; });
    EXPECT_GE(after, 25);  // 0.5 s from the hit, 0.2 s of it already run
    EXPECT_LE(after, 32);
    EXPECT_EQ(b.Pieces(), (Rows{". . . x"}));
    EXPECT_EQ(b.game->MoveRemovals, 0);
}

TEST(ObstacleClearing, SatellitesAtOneOneTwoClearTogetherOnceTheLevelTwoOneIsHit) {
    ObstacleBoard b({"A1 A1 A2 r"});
    b.game->ContainsSatelliteMechanics = true;
    // This fall finds one satellite still at level 2, so no clearing may start.
    b.Signal<FallFieldSignal>().Fire();
    Settle(b);
    EXPECT_EQ(b.satelliteFinishes, 0);
    EXPECT_FALSE(b.game->SatellitesOn);

    RemoveMatched(b, 3, 0, "m1");
    // The level drops within the call, but the clearing needs later frames, so there is no finish
    // yet.
    EXPECT_EQ(PieceAt<Satellite>(b, 2, 0)->Level, 1);
    EXPECT_EQ(b.satelliteFinishes, 0);
    b.Run(60);

    EXPECT_TRUE(b.game->SatellitesOn);
    EXPECT_EQ(b.satelliteFinishes, 1);
    EXPECT_EQ(b.Pieces(), (Rows{". . . ."}));
    EXPECT_EQ(b.game->MoveRemovals, 0);
}

TEST(ObstacleClearing, SatellitesAtLevelOneIgnoreEveryHitButTheClearing) {
    ObstacleBoard b({"A1 r"});
    const auto satellite = b.At(0, 0).Element;
    // The satellite gets a side hit here and a direct secondary hit below. The same object must
    // still stand and no removal may be recorded for it.
    RemoveMatched(b, 1, 0, "m1");
    RemoveElementOptions direct;
    direct.Secondary = true;
    b.Signal<RemoveElementSignal>().Fire(satellite, direct);
    Settle(b);
    EXPECT_EQ(b.At(0, 0).Element, satellite);
    EXPECT_EQ(Count(b.removing, satellite), 0);
}

TEST(ObstacleClearing, VolcanoesClearOnceBothStandAtLevelOne) {
    ObstacleBoard b({"V2 r", "V1 #"});
    b.game->ContainsVolcanoMechanics = true;
    b.Signal<FallFieldSignal>().Fire();
    Settle(b);
    EXPECT_FALSE(b.game->VolcanoesOn);

    RemoveMatched(b, 1, 1, "m1");  // only beside the level-2 volcano
    // The switch turns on while both volcanoes still stand, which the checks after this line rely
    // on. A negative result would mean that 60 frames passed without it.
    ASSERT_GE(b.RunUntil([&] { return b.game->VolcanoesOn; }, 60), 0);
    ASSERT_TRUE(PieceAt<Volcano>(b, 0, 1));
    EXPECT_EQ(PieceAt<Volcano>(b, 0, 1)->Level, 1);
    EXPECT_TRUE(PieceAt<Volcano>(b, 0, 0));
    b.Run(12);
    EXPECT_EQ(b.Pieces(), (Rows{". .", ". #"}));  // a tenth of a second after the request
    EXPECT_EQ(b.volcanoFinishes, 0);
    EXPECT_EQ(b.volcanoFinishes, 0);
    // The answer follows the removal by two seconds, about 200 frames, so it is due within this
    // run.
    b.Run(200);
    EXPECT_EQ(b.volcanoFinishes, 1);
}

TEST(ObstacleClearing, AVolcanoAtLevelOneHitGoesBackToTwoAndTheGoalNeedsOneMore) {
    ObstacleBoard b({"V1 r", "V2 ."});
    auto goal = std::make_shared<CollectVolcanoesTask>(1);
    b.game->Tasks = {goal};
    // The chip is beside the volcano at (0, 1), which rises from 1 to 2 and lifts the goal from 1
    // to 2. With both volcanoes at level 2, the condition for clearing no longer holds.
    RemoveMatched(b, 1, 1, "m1");
    EXPECT_EQ(goal->RequiredAmount(), 2);
    EXPECT_EQ(b.taskUpdates, (std::vector<std::shared_ptr<ITask>>{goal}));
    Settle(b);
    EXPECT_EQ(PieceAt<Volcano>(b, 0, 1)->Level, 2);
    EXPECT_FALSE(RemoveVolcanoesCommand::CheckActiveVolcanoes(*b.game));
}

}  // namespace
}  // namespace Tidewell::Game::Testing
