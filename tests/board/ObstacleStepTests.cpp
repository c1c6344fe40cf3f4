/*
 * Checks the board's obstacle steps one at a time: storm spreading, icebergs growing, chests
 * switching, chips getting marks, satellites and volcanoes clearing, slots being hit and spread
 * tiles being laid. A test fires the step's signal on a board drawn as text and compares the board
 * with the requests and answers that the fixture records. Some steps answer within the call,
 * others after a physics step, a view's callback or a set delay, so the tests look both before and
 * after running frames. Board y counts up from the bottom text row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/Elements/Pieces/Spread.h"
#include "board/Tasks/CollectPlagueTask.h"
#include "tests/board/ObstacleFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Rows = std::vector<std::string>;
using Cells = std::vector<Render::Vector2Int>;

// Keeps order and repeats, because a cell listed twice by the storm has twice the chance.
Cells Positions(const std::vector<std::shared_ptr<Slot>>& slots) {
    Cells cells;
    for (const auto& slot : slots) cells.push_back(slot->Position);
    return cells;
}

template <class T>
std::shared_ptr<T> PieceAt(const ObstacleBoard& b, int x, int y) {
    return std::dynamic_pointer_cast<T>(b.At(x, y).Element);
}

TEST(SpreadPlague, CandidatesAreTheFreeOpenCellsBesideStormAsItLies) {
    struct Case {
        const char* what;
        Rows rows;
        Cells candidates;
    };
    // Sides are tried as top, right, bottom, left for each storm cell in turn. In the second case
    // the storm at x = 0 gives 1, then the one at x = 2 gives 3 on its right and 1 on its left,
    // hence 1, 3, 1.
    const Case cases[] = {
        {"free cells above and to the right only", {". . ", "Z .", "r #"}, {{0, 2}, {1, 1}}},
        {"a cell between two storm cells counts twice", {"Z . Z ."}, {{1, 0}, {3, 0}, {1, 0}}},
        {"ghost, closed and water cells and occupied cells are no room", {"@. r", "Z !.", "~. #"}, {}},
        {"a storm wrapped in a rope does not spread", {"R1:Z ."}, {}},
    };
    for (const auto& c : cases) {
        ObstacleBoard b(c.rows);
        EXPECT_EQ(Positions(SpreadPlagueCommand::Candidates(*b.game->Field)), c.candidates) << c.what;
    }
}

TEST(SpreadPlague, ACellBesideTwoStormCellsIsTwiceAsLikely) {
    ObstacleBoard b({"Z . Z ."});
    // The storm is taken away by hand after each draw, so no view has to answer.
    b.viewsAnswer = false;
    int between = 0;
    constexpr int Runs = 3000;
    for (int i = 0; i < Runs; ++i) {
        b.Signal<SpreadPlagueSignal>().Fire();
        if (b.At(1, 0).Element) {
            ++between;
            // Without this the new storm would fill the cell and spread as well, and the next draw
            // would no longer start from the same three candidates.
            b.At(1, 0).SetElement(nullptr);
        } else {
            ASSERT_TRUE(b.At(3, 0).Element);
            b.At(3, 0).SetElement(nullptr);
        }
    }
    // Two of the three entries are the cell in between, so 2/3 is expected. Over 3000 runs the
    // standard deviation is about 0.009, so 0.04 leaves more than four of them on each side.
    EXPECT_NEAR(static_cast<double>(between) / Runs, 2.0 / 3.0, 0.04);
}

TEST(SpreadPlague, OneNewStormCaughtUntilShownRaisesThePlagueGoalAndAnswersWhenShown) {
    ObstacleBoard b({"Z .", "b r"});
    auto goal = std::make_shared<CollectPlagueTask>(3);
    auto second = std::make_shared<CollectPlagueTask>(3);
    b.game->Tasks = {goal, second};

    // The cell at (1, 1) is the one free neighbour of the storm, so the random draw has a single
    // outcome and the test can name the cell.
    b.Signal<SpreadPlagueSignal>().Fire();

    const auto plague = PieceAt<Plague>(b, 1, 1);
    ASSERT_TRUE(plague);
    EXPECT_TRUE(plague->Catched());
    ASSERT_EQ(b.spawns.size(), 1U);
    EXPECT_EQ(b.spawns[0].element, plague);
    EXPECT_TRUE(b.spawns[0].animated);
    EXPECT_EQ(goal->RequiredAmount(), 4);
    EXPECT_EQ(second->RequiredAmount(), 3);  // only the first plague goal grows
    EXPECT_EQ(b.taskUpdates, (std::vector<std::shared_ptr<ITask>>{goal}));
    EXPECT_EQ(b.plagueFinishes, 0);

    // The view answers in this frame, which both frees the storm and sends the finish. The ten
    // frames after it show that the finish is not sent again.
    b.Step();
    EXPECT_FALSE(plague->Catched());
    EXPECT_EQ(b.plagueFinishes, 1);
    b.Run(10);
    EXPECT_EQ(b.plagueFinishes, 1);
}

TEST(SpreadPlague, NoRoomAddsNothingAndAnswersAfterOnePhysicsStep) {
    ObstacleBoard b({"Z r", "b ~."});
    auto goal = std::make_shared<CollectPlagueTask>(2);
    b.game->Tasks = {goal};
    const auto before = b.Pieces();

    b.Signal<SpreadPlagueSignal>().Fire();
    EXPECT_EQ(b.plagueFinishes, 0);
    // The step must answer even when it adds nothing, or whoever waits for it would never go on.
    // At least 1 means that the answer came in a later frame and not within the call.
    EXPECT_GE(b.RunUntil([&] { return b.plagueFinishes > 0; }, 2), 1);  // a fixed step every other frame

    EXPECT_EQ(b.plagueFinishes, 1);
    EXPECT_EQ(b.Pieces(), before);
    EXPECT_TRUE(b.spawns.empty());
    EXPECT_TRUE(b.taskUpdates.empty());
    EXPECT_EQ(goal->RequiredAmount(), 2);
}

TEST(SpawnIcebergs, OnlyEmptyIcebergCellsGetOneAndTheStepDoesNotWaitForTheViews) {
    ObstacleBoard b({". r .", ". . I"});
    // One listed cell is empty, one holds a chip and one an iceberg. Other cells are empty too but
    // not listed, so they must stay empty.
    b.game->IcebergSlots = {b.SlotAt(0, 1), b.SlotAt(1, 1), b.SlotAt(2, 0)};
    b.viewsAnswer = false;

    b.Signal<SpawnIcebergsSignal>().Fire();

    EXPECT_EQ(b.Pieces(), (Rows{"x r .", ". . x"}));
    const auto grown = PieceAt<Iceberg>(b, 0, 1);
    ASSERT_TRUE(grown);
    EXPECT_TRUE(grown->Catched());
    ASSERT_EQ(b.spawns.size(), 1U);  // the chip's cell and the standing iceberg get none
    EXPECT_EQ(b.spawns[0].element, grown);
    EXPECT_TRUE(b.spawns[0].animated);
    EXPECT_EQ(b.icebergFinishes, 0);
    // The finish arrives although no view ever answers, so it cannot be taken as a sign that the
    // new icebergs are free to use.
    EXPECT_GE(b.RunUntil([&] { return b.icebergFinishes > 0; }, 2), 1);
    EXPECT_TRUE(grown->Catched());  // its view has not called back
}

TEST(SpawnIcebergs, AnIcebergIsReleasedWhenShownAndNoCellsStillAnswer) {
    {
        ObstacleBoard b({". ."});
        b.game->IcebergSlots = {b.SlotAt(1, 0)};
        b.Signal<SpawnIcebergsSignal>().Fire();
        // Here the views do answer, so two frames are enough both to free the iceberg and to send
        // the finish.
        b.Run(2);
        EXPECT_FALSE(PieceAt<Iceberg>(b, 1, 0)->Catched());
        EXPECT_EQ(b.icebergFinishes, 1);
    }
    ObstacleBoard none({"."});
    // No cell is listed on this board, and the step still has to answer.
    none.Signal<SpawnIcebergsSignal>().Fire();
    none.Run(2);
    EXPECT_EQ(none.icebergFinishes, 1);
}

TEST(SwitchChests, ChestsOnTheChestCellsSwapLevelsEachRun) {
    ObstacleBoard b({"H1 H2 r H1"});
    // The third cell's chest was taken; a chest that is on no chest cell stays as it is.
    b.game->ChestsSlots = {b.SlotAt(0, 0), b.SlotAt(1, 0), b.SlotAt(2, 0)};
    // Levels are read from the pieces because the drawing shows x for either level. The cell at x
    // = 2 is left out, as it holds a chip.
    const auto levels = [&] {
        return std::vector<int>{PieceAt<Chest>(b, 0, 0)->Level, PieceAt<Chest>(b, 1, 0)->Level,
                                PieceAt<Chest>(b, 3, 0)->Level};
    };

    b.Signal<SwitchChestsSignal>().Fire();
    // The listed chests go from 1, 2 to 2, 1, and the second run brings them back to 1, 2. The
    // chest at x = 3 keeps its level 1 throughout.
    EXPECT_EQ(levels(), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(b.chestFinishes, 0);
    EXPECT_GE(b.RunUntil([&] { return b.chestFinishes > 0; }, 2), 1);

    b.Signal<SwitchChestsSignal>().Fire();
    b.Run(2);
    EXPECT_EQ(levels(), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(b.chestFinishes, 2);
    EXPECT_EQ(b.Pieces(), (Rows{"x x r x"}));
}

TEST(SpawnMark, CandidatesAreIdleRealUnmarkedChipsWithNoMarkedChipBeside) {
    ObstacleBoard b({"r rm b", "g? y B", "p R1:o c"});
    // Must come before the candidates are gathered, since the state of a chip is read at that
    // moment.
    PieceAt<Chip>(b, 2, 0)->Move();  // a moving chip takes none
    std::vector<Render::Vector2Int> cells;
    for (const auto& chip : SpawnMarkCommand::Candidates(*b.game->Field)) cells.push_back(chip->GetSlot()->Position);
    // Only the purple chip: the cyan one moves, the orange one is wrapped, the green one is a hint copy, and
    // red, blue and yellow stand beside the marked chip.
    EXPECT_EQ(cells, (Cells{{0, 0}}));
}

TEST(SpawnMark, TheDrawnChipIsMarkedAndItsViewShowsIt) {
    {
        ObstacleBoard b({"r b", "g y"});
        b.Signal<SpawnMarkSignal>().Fire();
        // Gathered again after the mark is set. On a two by two board each chip has two neighbours
        // and one diagonal, so one candidate is left whichever chip was drawn.
        const auto candidates = SpawnMarkCommand::Candidates(*b.game->Field);
        EXPECT_EQ(candidates.size(), 1U);  // the marked chip's neighbours are out, its diagonal stays
        int marked = 0;
        std::shared_ptr<IElement> chip;
        for (const auto& slot : *b.game->Field) {
            if (const auto piece = std::dynamic_pointer_cast<Chip>(slot->Element); piece && piece->Mark) {
                ++marked;
                chip = piece;
            }
        }
        EXPECT_EQ(marked, 1);
        EXPECT_EQ(b.markViews->marksShown, (std::vector<std::shared_ptr<IElement>>{chip}));
    }
    {
        // Without any candidate nothing happens.
        ObstacleBoard none({"rm B"});
        // The one chip is already marked and B is no candidate, so the draw has nothing to choose
        // from and no view may be called.
        none.Signal<SpawnMarkSignal>().Fire();
        EXPECT_TRUE(none.markViews->marksShown.empty());
    }
    // Without chip views the chip is marked all the same.
    ObstacleBoard blind({"r"});
    // Built by hand so that it can be given an empty optional in place of the chip views.
    SpawnMarkCommand command(*blind.game, *blind.random, Inject::Optional<IChipMarkViews>{});
    command.Execute();
    EXPECT_TRUE(PieceAt<Chip>(blind, 0, 0)->Mark);
}

// With no piece of the kind on the board the answer is true as well, as for a lone red chip. The
// result alone therefore does not tell that there is something to clear.
TEST(ObstacleActivation, EveryPieceOfTheKindAtLevelOneIsActive) {
    struct Case {
        Rows rows;
        bool satellites, volcanoes;
    };
    const Case cases[] = {
        {{"r ."}, true, true},       {{"A1 A1 A2"}, false, true},  {{"A1 A1 V1"}, true, true},
        {{"V2 V1 A1"}, true, false}, {{"R1:A2 A1 #"}, true, true},  // a wrapped piece is not one of them
    };
    for (const auto& c : cases) {
        ObstacleBoard b(c.rows);
        EXPECT_EQ(RemoveSatellitesCommand::CheckActiveSatellites(*b.game), c.satellites) << c.rows[0];
        EXPECT_EQ(RemoveVolcanoesCommand::CheckActiveVolcanoes(*b.game), c.volcanoes) << c.rows[0];
    }
}

TEST(ObstacleClearing, SatellitesGoAsDisappearancesInBoardOrderAndTheClearingAnswersAtOnce) {
    ObstacleBoard b({"A1 r", "V1 A1"});
    const auto first = b.At(1, 0).Element;
    const auto second = b.At(0, 1).Element;
    b.Signal<RemoveSatellitesSignal>().Fire();
    std::vector<RemovalRequest> requests;  // the clearing's own, not the side hits of its removals
    // Each removal can hit its neighbours, and those hits are recorded in the same list with a
    // recoil source. Skipping them leaves the two requests in the order the clearing made them.
    for (const auto& removal : b.removals) {
        if (!removal.options.RecoilSource) requests.push_back(removal);
    }
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].element, first);  // row 0 first
    EXPECT_EQ(requests[1].element, second);
    // Disappear is the one option set: with no source and no match id, the removal belongs to no
    // match or bonus.
    for (const auto& removal : requests) {
        EXPECT_TRUE(removal.options.Disappear);
        EXPECT_FALSE(removal.options.Secondary || removal.options.Sudo || removal.options.Silent);
        EXPECT_FALSE(removal.options.Source || removal.options.MatchID);
    }
    // Checked before a frame has run, so the finish does not wait for the satellites to leave the
    // board.
    EXPECT_EQ(b.satelliteFinishes, 1);
    b.Step();
    EXPECT_EQ(b.Pieces(), (Rows{". r", "x ."}));  // the volcano refuses a satellite's side hit
}

TEST(ObstacleClearing, VolcanoesGoATenthOfASecondAfterTheRequestAndTheClearingAnswersTwoSecondsLater) {
    ObstacleBoard b({"V1 A1", "r V1"});
    const auto first = b.At(1, 0).Element;
    const auto second = b.At(0, 1).Element;
    b.Signal<RemoveVolcanoesSignal>().Fire();
    // Nothing may be requested within the call itself; the removals wait for the delay.
    EXPECT_TRUE(b.removals.empty());
    const int removedAfter = b.RunUntil([&] { return !b.removals.empty(); });
    // A tenth of a second is 10 frames of 0.01 s, and one frame either way is allowed for
    // rounding.
    EXPECT_GE(removedAfter, 9);
    EXPECT_LE(removedAfter, 11);
    ASSERT_GE(b.removals.size(), 2U);
    EXPECT_EQ(b.removals[0].element, first);  // row 0 first
    EXPECT_EQ(b.removals[1].element, second);
    EXPECT_TRUE(b.removals[0].options.Disappear && b.removals[1].options.Disappear);
    EXPECT_EQ(b.Pieces(), (Rows{". x", "r ."}));  // gone when their views have played the removal
    EXPECT_EQ(b.volcanoFinishes, 0);
    const int finishedAfter = b.RunUntil([&] { return b.volcanoFinishes > 0; });
    // Two seconds are 200 frames, counted from the removals and not from the request. The longer
    // run after this shows that the finish comes once.
    EXPECT_GE(finishedAfter, 199);
    EXPECT_LE(finishedAfter, 201);
    b.Run(300);
    EXPECT_EQ(b.volcanoFinishes, 1);
}

TEST(HitSlot, APieceAndAFloorThatIsNoSpreadTileAreHitWithTheSameOptions) {
    struct Case {
        const char* what;
        Rows rows;
        bool piece, floor;
    };
    const Case cases[] = {
        {"a piece on a pad", {"r/p"}, true, true},        {"a piece on a spread tile", {"r/s"}, true, false},
        {"an empty cell with oil", {"./o"}, false, true}, {"an empty spread cell", {"./s"}, false, false},
        {"a piece with no floor", {"T"}, true, false},
    };
    for (const auto& c : cases) {
        ObstacleBoard b(c.rows);
        RemoveElementOptions options;
        options.Secondary = true;
        options.Sudo = true;
        b.Signal<HitSlotSignal>().Fire(b.SlotAt(0, 0), options);
        // Checked before a frame runs, while the hit piece and floor still lie in the cell and can
        // be compared with the recorded ones. A cell with neither must record nothing.
        ASSERT_EQ(b.removals.size(), c.piece ? 1U : 0U) << c.what;
        ASSERT_EQ(b.floorRemovals.size(), c.floor ? 1U : 0U) << c.what;
        if (c.piece) {
            EXPECT_EQ(b.removals[0].element, b.At(0, 0).Element) << c.what;
            EXPECT_TRUE(b.removals[0].options.Secondary && b.removals[0].options.Sudo) << c.what;
        }
        if (c.floor) {
            EXPECT_EQ(b.floorRemovals[0].first, b.At(0, 0).Floor) << c.what;
            EXPECT_TRUE(b.floorRemovals[0].second.Secondary && b.floorRemovals[0].second.Sudo) << c.what;
        }
    }
}

// The cell has a chip but no floor, and it is the floor that counts as empty here. Both requests
// are made before a tile exists, so the second has to find the new tile when its turn comes and
// leave it, without a second score, view or task update.
TEST(SpreadFloor, TwoRequestsForOneEmptyCellLayOneTileAndScoreOnce) {
    ObstacleBoard b({"r ./p"});
    b.Signal<SpreadFloorSignal>().Fire(b.SlotAt(0, 0));
    b.Signal<SpreadFloorSignal>().Fire(b.SlotAt(0, 0));
    b.Signal<SpreadFloorSignal>().Fire(b.SlotAt(1, 0));  // the pad stays
    EXPECT_FALSE(b.At(0, 0).Floor);                      // one physics step later
    b.Run(2);

    const auto tile = std::dynamic_pointer_cast<Spread>(b.At(0, 0).Floor);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->GetSlot(), b.SlotAt(0, 0));
    EXPECT_TRUE(std::dynamic_pointer_cast<Pad>(b.At(1, 0).Floor));
    // Whole lists are compared, so a second entry for this cell, or one for the cell with the pad,
    // would fail the check.
    EXPECT_EQ(b.points, (std::vector<Points>{{ObstacleBoard::SpreadPoints, {0, 0}, std::nullopt}}));
    EXPECT_EQ(b.floorSpawns, (std::vector<std::shared_ptr<IFloor>>{tile}));
    EXPECT_EQ(b.tasksUpdated, (std::vector<std::shared_ptr<INode>>{tile}));
}

}  // namespace
}  // namespace Tidewell::Game::Testing
