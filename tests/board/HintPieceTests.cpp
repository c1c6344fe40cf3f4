/*
 * Plays hint copies, the pieces marked with ? in the drawn rows, on a BoardMotion and checks how
 * they move, how they are cleaned up and that they leave no trace. FallHintsSignal starts a hint
 * fall; once a pass finds nothing left to move, the clean-up removes the copies and hintsFinished
 * goes up. Tests that watch a removal subscribe before calling Show, because the signal fires
 * during it. Other tests fire RemoveHintsSignal themselves in the middle of a fall and follow the
 * shared count in game->FallingElements, or send a removal straight to a single piece.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/board/MotionFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using D = ElementDirection;
using Rows = std::vector<std::string>;
using Elements = std::vector<std::shared_ptr<IElement>>;

// One showing: the hint fall from its start to the end of its clean-up.
void Show(BoardMotion& m) {
    m.Signal<FallHintsSignal>().Fire();
    // The limit of 300 frames turns a hint fall that never finishes into a failed check instead of
    // an endless loop.
    for (int frame = 0; frame < 300 && m.hintsFinished == 0; ++frame) m.Step();
    EXPECT_EQ(m.hintsFinished, 1);
    // Runs on after the finish, so the callers' checks also see what happens in the frames that
    // follow it.
    m.Run(5);
}

// A hint copy leaves no trace on the board's score, goals and counters.
void ExpectNoTrace(BoardMotion& m) {
    EXPECT_EQ(m.nodesRemoved, 0) << "no goal counts a hint copy's removal";
    EXPECT_TRUE(m.points.empty());
    EXPECT_EQ(m.game->Score, 0);
    EXPECT_EQ(m.game->MoveRemovals, 0);
    EXPECT_EQ(m.game->MoveDisappearances, 0);
    EXPECT_TRUE(m.audio->played.empty());
    m.ExpectAtRest();
}

TEST(HintPieces, AHintBombFallsBrakesStopsAndIsCleanedUpWithTheBombsRemoval) {
    BoardMotion m({"B?", ".", ".", "r"});
    // Rows are drawn from the top down but counted from the bottom up, so the top one of four is
    // row 3.
    const auto bomb = m.board->Element(0, 3);
    // Starts with a made-up cell so that the later check for an empty list proves the handler ran
    // and was given no cells to blast.
    std::vector<Render::Vector2Int> cells = {{9, 9}};
    std::function<void(int)> onWave;
    auto connection = m.Signal<BombElementRemovingSignal>().Subscribe(
        [&](const std::shared_ptr<Bomb>&, const std::vector<Render::Vector2Int>& blasted,
            const std::function<void(int)>& wave, const Action&) {
            cells = blasted;
            onWave = wave;
        });
    Show(m);
    // The bomb goes from row 3 to row 1, just above the chip in row 0. That is two cells, and it
    // is listed once for each.
    EXPECT_EQ(m.falls, (Elements{bomb, bomb}));
    ASSERT_EQ(m.brakings.size(), 1u);
    EXPECT_EQ(m.brakings.front().element, bomb);
    EXPECT_EQ(m.brakings.front().distance, 1) << "one cell before the chip it stops on";
    EXPECT_EQ(m.Count(m.stops, bomb), 1);
    EXPECT_EQ(m.Count(m.brakingStops, bomb), 1);
    EXPECT_EQ(m.removeHints, 1) << "the pass that found nothing to move called the clean-up";
    EXPECT_EQ(m.removing, (Elements{bomb}));
    EXPECT_TRUE(cells.empty());
    // Calling an empty std::function throws, so the test stops here if the handler never ran.
    ASSERT_TRUE(onWave);
    onWave(0);  // does nothing
    EXPECT_EQ(m.Pieces(), (Rows{".", ".", ".", "r"}));
    EXPECT_EQ(bomb->GetSlot(), nullptr) << "disposed";
    ExpectNoTrace(m);
}

TEST(HintPieces, AHintPoliceDoesNotFallAndItsViewDrivesToCellOneFour) {
    BoardMotion m({". .", "P?> .", ". ."});
    // Stays empty unless the removal signal comes, which tells a missing signal from a wrong
    // target.
    std::optional<Render::Vector2> end;
    auto connection = m.Signal<PoliceElementRemovingSignal>().Subscribe(
        [&](const std::shared_ptr<Police>&, Render::Vector2 to, const std::function<void(int)>&, const Action&) {
            end = to;
        });
    Show(m);
    EXPECT_TRUE(m.falls.empty());
    ASSERT_TRUE(end.has_value());
    EXPECT_FLOAT_EQ(end->x, 1.17F);
    EXPECT_FLOAT_EQ(end->y, 3.51F);
    EXPECT_EQ(m.Pieces(), (Rows{". .", ". .", ". ."}));
    ExpectNoTrace(m);
}

TEST(HintPieces, AHintJokerRunningOffTheBoardWaitsInItsGhostCellForTheCleanUp) {
    BoardMotion m({"J?", ".", "@."});
    const auto joker = m.board->Element(0, 2);
    // The outer optional says whether the handler ran, the inner one holds the colour it was
    // given. A single optional could not tell "no signal" from "no colour".
    std::optional<std::optional<ElementColor>> cleared;
    bool disappear = false;
    Render::Vector2Int removedAt{-1, -1};
    auto connection = m.Signal<JokerElementRemovingSignal>().Subscribe([&](const std::shared_ptr<Joker>& removed,
                                                                           const std::optional<ElementColor>& color,
                                                                           bool vanish, const Action&) {
        cleared = color;
        disappear = vanish;
        // The position has to be read inside the handler, while the joker still has a slot; a
        // cleaned-up piece has none.
        removedAt = removed->GetSlot()->Position;
    });
    Show(m);
    EXPECT_EQ(m.disappearing, (Elements{joker}));
    EXPECT_EQ(removedAt, (Render::Vector2Int{0, 0})) << "still in the ghost cell when the clean-up came";
    ASSERT_TRUE(cleared.has_value());
    EXPECT_EQ(*cleared, std::nullopt) << "a hint joker clears no colour";
    EXPECT_TRUE(disappear) << "and skips the destroy animation";
    ASSERT_EQ(m.removals.size(), 1u) << "the fall itself removes nothing at the edge";
    EXPECT_TRUE(m.removals.front().options.Disappear);
    ExpectNoTrace(m);
}

TEST(HintPieces, AHintCopyTurnsAtAnArrowAndMovesOnInItsNewDirection) {
    BoardMotion m({"r? . .", "+>. . ."});
    const auto chip = m.board->Element(0, 1);
    std::vector<Render::Vector2Int> removedAt;
    auto connection = m.Signal<ElementRemovingSignal>().Subscribe(
        [&](const ElementPtr& removed, bool, const RemoveElementOptions&, const Action&) {
            removedAt.push_back(removed->GetSlot()->Position);
        });
    Show(m);
    EXPECT_EQ(m.redirects, (std::vector<std::pair<std::shared_ptr<IElement>, D>>{{chip, D::Right}}));
    // The chip starts at (0, 1), drops to the arrow at (0, 0), turns right and runs through (1, 0)
    // to (2, 0), the last cell of the row, where the clean-up finds it.
    EXPECT_EQ(removedAt, (std::vector<Render::Vector2Int>{{2, 0}}));
    EXPECT_EQ(m.Pieces(), (Rows{". . .", ". . ."}));
    ExpectNoTrace(m);
}

TEST(HintPieces, RealPiecesThatCanMoveTheWayTriedMoveWithTheHintCopy) {
    BoardMotion m({"B? b E1", ". . .", ". . ."});
    Show(m);
    // The real blue chip falls with the bomb copy from the top row to the bottom one and stays
    // there, so a showing can change the real board.
    EXPECT_EQ(m.Pieces(), (Rows{". . E", ". . .", ". b ."})) << "the train keeps to its route";
    EXPECT_EQ(m.removing.size(), 1u) << "only the hint copy is cleaned up";
    ExpectNoTrace(m);
}

// The tutorial stops its hints while the board's own fall is under way.
TEST(HintPieces, TheCleanUpLeavesTheCountOfRealPiecesFalling) {
    BoardMotion m({"r", ".", ".", "."});
    m.Fall();
    m.Step();
    ASSERT_EQ(m.game->FallingElements, 1);
    // There is no hint on this board. The clean-up must still report that it finished, but may not
    // reset the count, which belongs to the chip's own fall.
    m.Signal<RemoveHintsSignal>().Fire();
    EXPECT_EQ(m.game->FallingElements, 1);
    EXPECT_EQ(m.hintsFinished, 1);
    m.Settle();
    EXPECT_EQ(m.Pieces(), (Rows{".", ".", ".", "r"}));
    EXPECT_EQ(m.boosterSteps, 1) << "the fall went on to the boosters";
    m.ExpectAtRest();
}

// The tutorial stops its hints while the hint fall is under way, a real piece moving with the copy.
TEST(HintPieces, TheCleanUpTakesBackTheCountOfTheHintFallItCutShortAndItsMovesEndUncounted) {
    BoardMotion m({"B? b", ". .", ". .", ". .", ". ."});
    const auto chip = m.board->Element(1, 4);
    m.Signal<FallHintsSignal>().Fire();
    m.Step();
    // The bomb copy and the real chip both count as falling. The clean-up has to bring this back
    // to 0 at once, and the moves still ending afterwards must not take it below that.
    ASSERT_EQ(m.game->FallingElements, 2);
    m.Signal<RemoveHintsSignal>().Fire();
    EXPECT_EQ(m.game->FallingElements, 0);
    m.Settle();
    EXPECT_EQ(m.game->FallingElements, 0) << "the moves cut short did not count again";
    EXPECT_EQ(m.fallHints, 1) << "nor did their ends start another pass";
    EXPECT_EQ(m.removeHints, 1);
    EXPECT_FALSE(chip->MovingNow()) << "the real piece came to rest where it was";
    // The chip started in row 4 and rests in row 2 with free cells under it, since no further pass
    // picks it up until the board's own fall.
    EXPECT_EQ(m.Pieces(), (Rows{". .", ". .", ". b", ". .", ". ."}));
    m.ExpectAtRest();

    m.Fall();
    m.Settle();
    EXPECT_EQ(m.Pieces(), (Rows{". .", ". .", ". .", ". .", ". b"})) << "the board's own fall takes it on";
    // One step in total means that the hint fall cut short never went on to the boosters; only the
    // fall just above did.
    EXPECT_EQ(m.boosterSteps, 1);
}

TEST(HintPieces, OnlyHintCopiesAreTakenOffByTheHintRemoval) {
    // What counts is the piece in the cell itself: R1:r? is refused although the chip it holds is
    // marked as a hint.
    const std::pair<const char*, bool> cases[] = {
        {"r?", true}, {"J?", true}, {"B?", true}, {"P?", true},  {"r", false},
        {"J", false}, {"B", false}, {"P", false}, {"E1", false}, {"R1:r?", false},
    };
    for (const auto& [cell, hint] : cases) {
        SCOPED_TRACE(cell);
        BoardMotion m({cell});
        const auto element = m.board->Element(0, 0);
        EXPECT_EQ(RemoveHintGuard().Approve(element, {}), hint);
        RemoveElementOptions options;
        options.Disappear = true;
        // The same request goes to real pieces too, and for them no removal may start. For a hint
        // copy the removal starts at once, but the piece stays in its cell until the frames below
        // have run.
        m.Signal<RemoveElementSignal>().Fire(element, options);
        EXPECT_EQ(m.removing.size(), hint ? 1u : 0u);
        if (!hint) continue;
        EXPECT_EQ(element->GetState(), ElementState::Idle) << "the removal changes no piece state";
        EXPECT_EQ(m.board->Element(0, 0), element);
        m.Run(2);
        EXPECT_EQ(m.board->Element(0, 0), nullptr) << "the copy leaves once its view has played the removal";
        ExpectNoTrace(m);
    }
    EXPECT_FALSE(RemoveHintGuard().Approve(nullptr, {}));
}

TEST(HintPieces, AHintFallDoesNothingWhileThePiecesFall) {
    BoardMotion m({"B?", "."});
    // Set by hand to stand for a fall under way. Show cannot be used here, as it waits for a
    // finish that does not come: the signal is ignored, with no fall and no clean-up.
    m.game->FallingElements = 1;
    m.Signal<FallHintsSignal>().Fire();
    m.Run(10);
    EXPECT_TRUE(m.falls.empty());
    EXPECT_EQ(m.removeHints, 0);
}

}  // namespace
}  // namespace Tidewell::Game::Testing
