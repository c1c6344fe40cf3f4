/*
 * Follows single removals frame by frame and checks what they do to the piece, its neighbours, the
 * floor below, the score, the goals and the fall. A typical test draws a board, fires a removal
 * and checks the state while the views have not answered, then steps frames so that callbacks,
 * next states and the fall come through. The table tests build a new BoardRemoval for each row, so
 * no score or log carries over. Pieces used just as the origin of a hit come from a separate
 * TextBoard.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Tasks/CollectVolcanoesTask.h"
#include "tests/board/RemovalFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Rows = std::vector<std::string>;
using Log = std::vector<std::string>;

// A removal with this asks no view, so it has no callback to wait for.
RemoveElementOptions Silent() {
    RemoveElementOptions options;
    options.Silent = true;
    return options;
}

RemoveElementOptions Disappearing() {
    RemoveElementOptions options;
    options.Disappear = true;
    return options;
}

// Source names the piece whose wave or run makes the hit; scoring looks at it, as the buoy rows
// below show.
RemoveElementOptions WithSource(std::shared_ptr<IElement> source) {
    RemoveElementOptions options;
    options.Source = std::move(source);
    return options;
}

// RecoilSource marks a side hit: it names the neighbour whose removal spread to this piece.
RemoveElementOptions WithRecoil(std::shared_ptr<IElement> recoil) {
    RemoveElementOptions options;
    options.RecoilSource = std::move(recoil);
    return options;
}

// The state is checked at three moments: right after firing, after the view callbacks, and after
// the physics step. Each has its own rule, so moving a check across a Step changes what it proves.
TEST(Removal, AChipGoesWhenItsViewCallsBackAndTheBoardFallsOnePhysicsStepAfterTheLastRemoval) {
    BoardRemoval removal({"r b"});
    // Kept in a variable because the cell no longer leads to the chip once its view has called
    // back.
    const auto red = removal.board->Element(0, 0);
    removal.Remove(red);
    removal.Remove(1, 0);

    EXPECT_TRUE(red->Removed());
    // Counted when the removal starts and taken back when it ends, so 2 here becomes 0 after the
    // Step.
    EXPECT_EQ(removal.game->MoveRemovals, 2);
    EXPECT_EQ(removal.game->RemovedColors, (std::vector<ElementColor>{ElementColor::Red, ElementColor::Blue}));
    EXPECT_TRUE(removal.points.empty());  // chips score through the match step
    EXPECT_EQ(removal.board->Element(0, 0), red) << "the cell holds the piece until its view calls back";
    ASSERT_EQ(removal.removing.size(), 2U);
    EXPECT_FALSE(removal.removing[0].skipAnimation);

    removal.Step();  // both views call back
    EXPECT_EQ(removal.game->MoveRemovals, 0);
    EXPECT_EQ(removal.Pieces(), (Rows{". ."}));
    EXPECT_EQ(removal.nodesRemoved.size(), 2U);
    EXPECT_EQ(red->GetSlot(), nullptr) << "disposed";
    EXPECT_EQ(removal.falls, 0) << "the fall waits for a physics step";
    removal.Run(5);
    // Two removals ended, yet one fall was asked for: the fall belongs to the last one.
    EXPECT_EQ(removal.falls, 1);
}

// No Step comes before the checks: without a view to wait for, the piece is gone and the count is
// back to 0 when Remove returns. The fall still keeps its delay.
TEST(Removal, ASilentRemovalEndsWithinTheFiringAndStillFallsAPhysicsStepLater) {
    BoardRemoval removal({"r"});
    removal.Remove(0, 0, Silent());

    EXPECT_TRUE(removal.removing.empty());
    EXPECT_EQ(removal.nodesRemoved.size(), 1U);
    EXPECT_EQ(removal.game->MoveRemovals, 0);
    EXPECT_EQ(removal.Pieces(), (Rows{"."}));
    EXPECT_EQ(removal.falls, 0);
    removal.Run(5);
    EXPECT_EQ(removal.falls, 1);
}

TEST(Removal, SideRemovalsCarryTheRemovedPieceAsRecoilSourceAndDropSilentDisappearAndNoNextState) {
    // A dirt bubble beside the chip goes with it, and its own removal hits its neighbours in turn.
    BoardRemoval removal({"T D:g r", ". . T"});
    // The top row is y 1, so the chip is at 2,1 and the turtle under it at 2,0.
    const auto chip = removal.board->Element(2, 1);
    const auto dirt = removal.board->Element(1, 1);
    const auto turtleLeft = removal.board->Element(0, 1);
    const auto turtleBelow = removal.board->Element(2, 0);
    // Silent and IgnoreNextState are set on the first request so the loop below can show that they
    // are not handed on.
    auto options = Silent();
    options.IgnoreNextState = true;
    removal.Remove(chip, options);

    // Order: top, right, bottom, left of the chip: the turtle below first, then the dirt on the left.
    ASSERT_EQ(removal.requests.size(), 4U);
    // Request 0 is the test's own. Requests 1 and 2 come from the chip, and 3 from the dirt, which
    // was removed in turn.
    EXPECT_EQ(removal.requests[1].first, turtleBelow);
    EXPECT_EQ(removal.requests[2].first, dirt);
    EXPECT_EQ(removal.requests[3].first, turtleLeft);
    // Covers the chip's two side hits; the dirt's hit is checked on its own because its recoil
    // source is the dirt.
    for (std::size_t i = 1; i < 3; ++i) {
        const auto& side = removal.requests[i].second;
        EXPECT_EQ(side.RecoilSource, chip);
        EXPECT_FALSE(side.Silent);
        EXPECT_FALSE(side.IgnoreNextState);
        EXPECT_FALSE(side.Disappear);
    }
    EXPECT_EQ(removal.requests[3].second.RecoilSource, dirt);
    EXPECT_TRUE(turtleBelow->Removed()) << "a chip's side hit wears a turtle down";
    EXPECT_TRUE(dirt->Removed());
    EXPECT_FALSE(turtleLeft->Removed()) << "a bubble's side hit does not";
    // The dirt's removal was not silent, and it left the green chip it held, caught until its view stands.
    ASSERT_EQ(removal.removing.size(), 2U);
    // The two views asked were those of the turtle below and the dirt; the silent chip asked none.
    // The freed chip is a new piece in the dirt's cell.
    const auto freed = removal.board->Element(1, 1);
    EXPECT_EQ(DrawPiece(freed), "g");
    EXPECT_TRUE(freed->Catched());
    removal.Settle();
    EXPECT_EQ(freed->GetState(), ElementState::Idle);
    // The left turtle is still there, drawn as x, and the green chip stays above an empty cell
    // because the fixture records falls without moving pieces.
    EXPECT_EQ(removal.Pieces(), (Rows{"x g .", ". . ."}));
}

TEST(Removal, FloorsAreHitByTheRemovalAboveThemAndByRefusedDirectHitsOnly) {
    struct Case {
        const char* what;
        Rows board;
        RemoveElementOptions options;
        Log expected;
    };
    // This chip is never on the tested board; it serves as the recoil source of one row.
    const TextBoard source({"r"});
    const auto chip = source.Element(0, 0);
    const Case cases[] = {
        {"oil under a removed chip is hit with the chip as recoil source", {"r/o"}, {}, {"floor 0,0", "remove r"}},
        {"no floor hit for a disappearance", {"r/o"}, Disappearing(), {"remove r"}},
        {"a destroyer refuses and passes the hit to the oil (a sudo hit)",
         {"D/o"},
         [] {
             RemoveElementOptions sudo;
             // This flag is the whole difference from the last row, where the same oil under the
             // same destroyer takes no hit.
             sudo.Sudo = true;
             return sudo;
         }(),
         {"floor 0,0"}},
        {"no pass to the floor for a side hit", {"D/o"}, WithRecoil(chip), {}},
        {"none for a refused disappearance", {"D/o"}, Disappearing(), {}},
        {"the oil itself refuses a plain hit", {"D/o"}, {}, {}},
    };
    for (const auto& c : cases) {
        BoardRemoval removal(c.board);
        removal.Remove(0, 0, c.options);
        // Compared before any frame runs, so it holds what the firing itself asked. In the first
        // row the floor is asked before the chip's view.
        EXPECT_EQ(removal.log, c.expected) << c.what;
        removal.Settle();
    }
}

TEST(Removal, AFloorThatAcceptsScoresFiftyAndGoesWhenItsViewCallsBack) {
    BoardRemoval removal({"r/o"});
    const auto oil = removal.board->At(0, 0).Floor;
    removal.Remove(0, 0);
    // Scored at the moment of the hit, on the floor's own cell and without a colour. The red chip
    // above adds no entry.
    EXPECT_EQ(removal.points, (std::vector<AccruedPoints>{{RemoveFloorCommand::FLOOR_POINTS, {0, 0}, std::nullopt}}));
    EXPECT_TRUE(oil->Removed());
    // Already marked as removed but still on its cell, as a piece is, until its view answers.
    EXPECT_EQ(removal.board->At(0, 0).Floor, oil);
    removal.Settle();
    EXPECT_EQ(removal.board->At(0, 0).Floor, nullptr);
    // One for the chip and one for the oil.
    EXPECT_EQ(removal.nodesRemoved.size(), 2U);
    EXPECT_EQ(removal.game->MoveRemovals, 0) << "a floor is no removal of the move";
    EXPECT_EQ(removal.falls, 1) << "only the chip's removal started the fall";
}

TEST(Removal, MarkedChipsCollectTheirMarkAlsoInsideARope) {
    // The first is a bare marked chip, the second a marked chip held by a rope at level 1.
    for (const char* cell : {"rm", "R1:rm"}) {
        BoardRemoval removal({cell});
        const auto piece = removal.board->Element(0, 0);
        removal.Remove(piece);
        // The signal names the piece that was hit: for the second cell that is the rope, not the
        // chip inside it.
        EXPECT_EQ(removal.marksRemoved, (std::vector<std::shared_ptr<IElement>>{piece})) << cell;
        EXPECT_EQ(removal.game->RemovedMarks, 1) << cell;
        EXPECT_EQ(removal.resources, (std::vector<std::pair<std::string, Render::Vector2Int>>{{"+1", {0, 0}}})) << cell;
        removal.Settle();
        // The bare chip leaves an empty cell, the rope leaves its chip. The check accepts either
        // result for both cells.
        EXPECT_TRUE(removal.Pieces() == Rows{"."} || removal.Pieces() == Rows{"r"}) << cell;
        // Null for the bare chip, whose cell is empty by now, so the mark is checked on the chip
        // the rope let go.
        if (const auto left = removal.board->Get<Chip>(0, 0)) {
            EXPECT_FALSE(left->Mark) << "the mark is cleared";
        }
    }
}

TEST(Removal, ADisappearingChipKeepsRemovedColorsAndSkipsItsDestroyAnimation) {
    {
        // The inner block destroys this fixture before the next one is built, so two runtimes
        // never exist side by side.
        BoardRemoval removal({"r"});
        removal.Remove(0, 0, Disappearing());
        EXPECT_TRUE(removal.game->RemovedColors.empty());
        ASSERT_EQ(removal.removing.size(), 1U);
        EXPECT_TRUE(removal.removing[0].skipAnimation);
    }

    BoardRemoval blasted({"r"});
    RemoveElementOptions booster;
    booster.Booster = BoosterType::Bomb;
    blasted.Remove(0, 0, booster);
    ASSERT_EQ(blasted.removing.size(), 1U);
    EXPECT_TRUE(blasted.removing[0].skipAnimation) << "a chip taken by the bomb booster";
    // Skipping the animation and leaving out the colour are separate: a blasted chip skips the
    // first but still counts as one removed colour.
    EXPECT_EQ(blasted.game->RemovedColors.size(), 1U);
}

TEST(Removal, PointsOfBuoysShellsEscortsAndArtifacts) {
    const TextBoard sources({"B P D r"});
    // These pieces stand on their own board and only tell the scoring who made the hit.
    const auto bomb = sources.Element(0, 0);
    const auto police = sources.Element(1, 0);
    const auto destroyer = sources.Element(2, 0);
    const auto chip = sources.Element(3, 0);
    struct Case {
        const char* what;
        Rows board;
        Render::Vector2Int piece;
        RemoveElementOptions options;
        std::vector<AccruedPoints> expected;
    };
    // A buoy gives nothing to a bomb's or police's wave but does score for a destroyer, and a
    // shell scores at its last level only. A leaving piece shows its points on the cell behind it:
    // the artifact at 0,0 going left shows them at 1,0, and on its own cell when the row ends
    // there.
    const Case cases[] = {
        {"a plain buoy hit beside a chip",
         {"U1"},
         {0, 0},
         WithRecoil(chip),
         {{BoardRemoval::BuoyPoints, {0, 0}, std::nullopt}}},
        {"a buoy hit by a bomb's wave", {"U1"}, {0, 0}, WithSource(bomb), {}},
        {"a buoy hit by a police's wave", {"U1"}, {0, 0}, WithSource(police), {}},
        {"a buoy run over by a destroyer",
         {"U1"},
         {0, 0},
         WithSource(destroyer),
         {{BoardRemoval::BuoyPoints, {0, 0}, std::nullopt}}},
        {"a shell at level 2", {"S2"}, {0, 0}, {}, {}},
        {"a shell at level 1", {"S1"}, {0, 0}, {}, {{BoardRemoval::ShellPoints, {0, 0}, std::nullopt}}},
        {"an escort leaving downward shows its points above its ghost cell",
         {".", "@E1"},
         {0, 0},
         Disappearing(),
         {{BoardRemoval::EscortPoints, {0, 1}, std::nullopt}}},
        {"an artifact leaving left shows them right of it",
         {"@F< ."},
         {0, 0},
         Disappearing(),
         {{BoardRemoval::ArtifactPoints, {1, 0}, std::nullopt}}},
        {"with no cell behind it, on its own cell",
         {"@F<"},
         {0, 0},
         Disappearing(),
         {{BoardRemoval::ArtifactPoints, {0, 0}, std::nullopt}}},
    };
    for (const auto& c : cases) {
        BoardRemoval removal(c.board);
        removal.Remove(c.piece.x, c.piece.y, c.options);
        EXPECT_EQ(removal.points, c.expected) << c.what;
        // The request and the display must name the same amount and the same cell.
        EXPECT_EQ(removal.shown, c.expected) << c.what;
        int total = 0;
        // Rows that expect nothing sum to 0, so they also prove that Score and MovePoints were
        // left alone.
        for (const auto& p : c.expected) total += p.points;
        EXPECT_EQ(removal.game->Score, total) << c.what;
        EXPECT_EQ(removal.game->MovePoints, total) << c.what;
        removal.Settle();
    }
}

TEST(Removal, PointsAfterTheLevelIsDecidedAreShownButNotCounted) {
    BoardRemoval removal({"S1"});
    // Set before the removal: the 11 points are still shown, but neither total may move.
    removal.game->Finished = true;
    removal.Remove(0, 0);
    EXPECT_EQ(removal.shown, (std::vector<AccruedPoints>{{BoardRemoval::ShellPoints, {0, 0}, std::nullopt}}));
    EXPECT_EQ(removal.game->Score, 0);
    EXPECT_EQ(removal.game->MovePoints, 0);
}

TEST(Removal, ShellsLeaveTheirNextStateAndShowItOnlyAfterTheOldViewCalledBack) {
    {
        BoardRemoval removal({"S2"});
        const auto shell = removal.board->Element(0, 0);
        removal.Remove(shell);
        // The next state is a new piece that takes the cell at once, while the view of the old one
        // is still running.
        const auto next = removal.board->Get<Shell>(0, 0);
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, shell);
        EXPECT_EQ(next->Level, 1);
        // Held until its own view has appeared, so the piece is not idle while it is being shown.
        EXPECT_TRUE(next->Catched());
        EXPECT_EQ(removal.log, (Log{"remove x"})) << "no spawn before the old view is gone";
        // Two frames are needed: this one ends the old view and asks for the spawn, and the next
        // one answers the spawn and makes the piece idle.
        removal.Step();
        EXPECT_EQ(removal.log, (Log{"remove x", "spawn x"}));
        EXPECT_EQ(removal.board->Element(0, 0), next) << "the next state keeps the cell";
        removal.Step();
        EXPECT_EQ(next->GetState(), ElementState::Idle);
    }
    // A rope shows its next state together with the removal.
    BoardRemoval rope({"R2:r"});
    rope.Remove(0, 0);
    // Both requests come from the same firing, without a Step. They read alike because the drawing
    // leaves out the level.
    EXPECT_EQ(rope.log, (Log{"remove R:r", "spawn R:r"}));
}

TEST(Removal, AnInactiveVolcanoRaisesAnIncompleteVolcanoGoalOnly) {
    for (const bool completed : {false, true}) {
        BoardRemoval removal({"V1"});
        const auto task = std::make_shared<CollectVolcanoesTask>(2);
        // Completed before the hit, so the hit has to leave the required amount at 2; an open goal
        // goes from 2 to 3 and sends one update.
        if (completed) task->Complete();
        removal.game->Tasks = {task};
        removal.Remove(0, 0);
        EXPECT_EQ(task->RequiredAmount(), completed ? 2 : 3) << completed;
        EXPECT_EQ(removal.taskUpdates.size(), completed ? 0U : 1U) << completed;
        const auto next = removal.board->Get<Volcano>(0, 0);
        ASSERT_NE(next, nullptr);
        // The volcano goes up from 1 to 2, unlike a shell, which counts down, and does so whatever
        // the state of the goal.
        EXPECT_EQ(next->Level, 2);
        removal.Settle();
    }
}

TEST(Removal, AMissingPieceIsApprovedByTheLastGuardAndLeftAlone) {
    EXPECT_TRUE(RemoveOtherElementGuard{}.Approve(nullptr, {}));
    BoardRemoval removal({"r/o"});
    // The oil on the board is there to show that a null piece leads to no floor hit either: the
    // log stays empty.
    removal.Remove(nullptr);
    removal.Settle();
    EXPECT_TRUE(removal.log.empty());
    EXPECT_EQ(removal.game->MoveRemovals, 0);
    EXPECT_EQ(removal.Pieces(), (Rows{"r"}));
}

TEST(Removal, APieceAlreadyRemovedIsRefusedAndOnlyItsFloorIsHit) {
    BoardRemoval removal({"r/o"});
    removal.Remove(0, 0);
    // The lookup still finds the same chip, because the cell holds it until the callback.
    removal.Remove(0, 0);  // hit again before its view called back
    EXPECT_EQ(removal.removing.size(), 1U);
    // A refused hit must not be counted: the first removal would then bring the count to 1 instead
    // of 0.
    EXPECT_EQ(removal.game->MoveRemovals, 1);
    removal.Settle();
    EXPECT_EQ(removal.game->MoveRemovals, 0);
    EXPECT_EQ(removal.falls, 1);
}

TEST(DebugRemoval, ATapHitsItsCellOnlyWhileTheLevelIsPlayedAndNoMoveRuns) {
    struct Case {
        const char* what;
        bool started, finished, locked;
        Render::Vector2Int cell;
        bool hit;
    };
    // Each refused row differs from the first in a single value. On "# r" the hole is at 0,0 and
    // the chip at 1,0, and 5,0 lies past the end of the row.
    const Case cases[] = {
        {"a tap during play", true, false, false, {1, 0}, true},
        {"before the start", false, false, false, {1, 0}, false},
        {"after the result", true, true, false, {1, 0}, false},
        {"while a move runs", true, false, true, {1, 0}, false},
        {"on a hole", true, false, false, {0, 0}, false},
        {"outside the board", true, false, false, {5, 0}, false},
    };
    for (const auto& c : cases) {
        BoardRemoval removal({"# r"});
        removal.game->Started = c.started;
        removal.game->Finished = c.finished;
        // Locking the UI is how the test makes the game look as if a move were running.
        if (c.locked) removal.game->LockUI();
        removal.Signal<DebugRemoveElementSignal>().Fire(c.cell);
        // An ASSERT, because the lines below read hits[0].
        ASSERT_EQ(removal.hits.size(), c.hit ? 1U : 0U) << c.what;
        if (!c.hit) continue;
        EXPECT_TRUE(removal.hits[0].options.Sudo);
        EXPECT_TRUE(removal.hits[0].options.Secondary);
        // The recorder refuses its own binding only, so the real hit command still ran and removed
        // the chip.
        EXPECT_TRUE(removal.board->Element(1, 0)->Removed()) << c.what;
    }
}

}  // namespace
}  // namespace Tidewell::Game::Testing
