/*
 * Runs falls on boards written as text and compares the settled board, the recorded signals and
 * the game's counters with what is expected. Fall starts the first pass and Settle lets the rest
 * play out: passes follow one another, each moving pieces in one direction, and a settled board
 * goes on to the boosters. Rows are written top first while y counts from the bottom, so the last
 * string is row 0. Pieces are looked up before the fall, since their cells change during it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "tests/board/MotionFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using D = ElementDirection;
using Rows = std::vector<std::string>;
using Elements = std::vector<std::shared_ptr<IElement>>;
constexpr int ChipPoints = BoardMotion::ChipPoints;

TEST(FallField, BoardsFallToRestWithEveryCounterBackAtZero) {
    struct Case {
        const char* what;
        Rows before, after;
    };
    const Case cases[] = {
        {"a column falls into the empty cells below it", {"r .", "b .", ". .", ". g"}, {". .", ". .", "r .", "b g"}},
        {"each direction in turn",
         {". . . .", ". r< b> .", ". y^ . .", ". . . ."},
         {". y^ . .", "r< . . b>", ". . . .", ". . . ."}},
        {"a hole, a closed cell and a piece that does not fall hold pieces up",
         {"r g b", "# !. T", ". . ."},
         {"r g b", "# . x", ". . ."}},
        {"pieces leave through the ghost cells at the edge and are taken off",
         {"r b", ". .", "@. @."},
         {". .", ". .", ". ."}},
        {"a chip in an emitter's ghost cell facing the launch direction stays",
         {"r b", ". .", "@v. @."},
         {". .", ". .", "r ."}},
        {"trains and destroyers do not move in the fall", {"E1 Y1 D", ". . ."}, {"E Y D", ". . ."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a fresh fixture, so counters and recorded signals start from nothing.
        BoardMotion m(c.before);
        m.Fall();
        m.Settle();
        EXPECT_EQ(m.Pieces(), c.after);
        EXPECT_EQ(m.boosterSteps, 1) << "the settled board goes on to the boosters once";
        // The direction is cleared once the board rests, so a later fall does not carry on from
        // where this one stopped.
        EXPECT_EQ(m.game->LastFallDirection, D::None);
        m.ExpectAtRest();
    }
}

TEST(FallField, APassMovesOneDirectionAndTheNextPassTriesTheDirectionsAfterIt) {
    BoardMotion m({". b", ". .", "r^ ."});
    m.game->LastFallDirection = D::Down;  // Left has nothing to move; Up has
    const auto up = m.board->Element(0, 0);
    m.Fall();
    // Checked before Settle, so only the first pass has run: the piece facing up has moved, while
    // the blue chip, free to fall as well, still waits for a pass of its own direction.
    ASSERT_EQ(m.falls.size(), 1u);
    EXPECT_EQ(m.falls.front(), up);
    m.Settle();
    EXPECT_EQ(m.Pieces(), (Rows{"r^ .", ". .", ". b"}));
    EXPECT_EQ(m.boosterSteps, 1);
}

TEST(FallField, APieceMovesIntoACellWhosePieceIsBeingRemovedButARemovedDecoratorBlocks) {
    BoardMotion m({"r b", "p R1:g"});
    const auto removed = m.board->Element(0, 0);
    // Remove marks the piece but leaves it in its cell, so the fall finds it there and has to
    // trade places with it.
    removed->Remove();
    // This marks the rope decorator around the green chip, not the chip. It still holds its cell,
    // so the blue chip above stays where it is.
    m.board->Element(1, 0)->Remove();
    m.Fall();
    m.Settle();
    EXPECT_EQ(m.Pieces(), (Rows{"p b", "r R:g"}));
    EXPECT_EQ(removed->GetSlot().get(), &m.board->At(0, 1)) << "the removed piece takes the mover's old cell";
    m.ExpectAtRest();
}

TEST(FallField, FallingWhileAnythingIsUnderWayDoesNothing) {
    // One counter at a time is set to 1 through a pointer to member, which shows that each alone
    // blocks the fall and the booster step after it.
    for (auto counter : {&Game::FallingElements, &Game::FallingEscorts, &Game::FallingDestroyers, &Game::MoveTasks}) {
        BoardMotion m({"r", "."});
        (*m.game).*counter = 1;
        m.Fall();
        m.Settle();
        EXPECT_TRUE(m.falls.empty());
        EXPECT_EQ(m.boosterSteps, 0);
        EXPECT_EQ(m.Pieces(), (Rows{"r", "."}));
    }
}

TEST(FallField, ChipsLeavingTheBoardScoreMoreForEachChipBeforeThemInTheMove) {
    BoardMotion m({"r", "b", ".", ".", "@."});
    const auto red = m.board->Element(0, 4);
    const auto blue = m.board->Element(0, 3);
    m.Fall();
    m.Settle();
    // Each scores as it enters the cell two steps before the ghost cell, at the cell ahead of it.
    EXPECT_EQ(m.points, (std::vector<Points>{{ChipPoints, {0, 1}, ElementColor::Blue},
                                             {ChipPoints + BoardMotion::ChipMultiplier, {0, 1}, ElementColor::Red}}));
    // One count for each chip that left. Blue had none before it and scored the plain points; red
    // had one before it and scored one multiplier more.
    EXPECT_EQ(m.game->MoveDisappearances, 2);
    EXPECT_EQ(m.audio->Count(FallFieldCommand::ExitChipSoundId), 2);
    EXPECT_EQ(m.audio->Count(FallFieldCommand::ShipDisappearSoundId), 2);
    EXPECT_EQ(m.disappearing, (Elements{blue, red}));
    ASSERT_EQ(m.removals.size(), 2u);
    for (const auto& removal : m.removals) {
        EXPECT_TRUE(removal.options.Disappear);
        EXPECT_FALSE(removal.options.Secondary || removal.options.Sudo || removal.options.Silent);
    }
    EXPECT_EQ(m.Pieces(), (Rows{".", ".", ".", ".", "."}));
    m.ExpectAtRest();
}

TEST(FallField, BoostersScoreTheirExitWithoutAColourAndOtherPiecesLeaveUnscored) {
    BoardMotion m({"J B W", ". . .", ". . .", "@. @. @."});
    m.Fall();
    m.Settle();
    // The missing colour is what tells a booster's score from a chip's. The third piece leaves
    // with no entry at all.
    EXPECT_EQ(m.points, (std::vector<Points>{{BoardMotion::BoosterPoints, {0, 1}, std::nullopt},
                                             {BoardMotion::BoosterPoints, {1, 1}, std::nullopt}}));
    EXPECT_EQ(m.audio->Count(FallFieldCommand::ExitChipSoundId), 0) << "only coloured pieces sound their exit";
    EXPECT_EQ(m.game->MoveDisappearances, 0);
    EXPECT_EQ(m.Pieces(), (Rows{". . .", ". . .", ". . .", ". . ."}));
}

TEST(FallField, AMarkedChipGivesItsMarkAsItLeaves) {
    BoardMotion m({"rm", ".", ".", "@."});
    // Holding the chip itself lets the test read its mark after it has left the board.
    const auto chip = m.board->Get<Chip>(0, 3);
    m.Fall();
    m.Settle();
    EXPECT_EQ(m.resources, (std::vector<std::pair<std::string, Render::Vector2Int>>{{"+1", {0, 1}}}));
    EXPECT_EQ(m.marksRemoved, (Elements{chip}));
    EXPECT_EQ(m.game->RemovedMarks, 1);
    EXPECT_FALSE(chip->Mark);
}

TEST(FallField, ALineBrakesAsItsLeaderEntersItsLastCellAndTheFollowerMatchesTheLeadersSpeed) {
    BoardMotion m({"r", "b", ".", ".", "g"});
    const auto red = m.board->Element(0, 4);
    const auto blue = m.board->Element(0, 3);
    std::vector<std::pair<std::shared_ptr<IElement>, Render::Vector2Int>> brakedAt;
    // The cell is read inside the handler because the piece moves on afterwards; after Settle the
    // slot would give its resting place.
    auto connection = m.Signal<StartBrakingSignal>().Subscribe(
        [&](const ElementPtr& element, int) { brakedAt.emplace_back(element, element->GetSlot()->Position); });
    m.Fall();
    m.Settle();
    EXPECT_EQ(m.Pieces(), (Rows{".", ".", "r", "b", "g"}));
    ASSERT_FALSE(m.velocities.empty());
    // The leader comes first in the pair, the piece following it second.
    EXPECT_EQ(m.velocities.front(), std::make_pair(blue, red));
    // The leader brakes one cell before the chip it stops on, the moving piece behind it with it.
    EXPECT_EQ(brakedAt,
              (std::vector<std::pair<std::shared_ptr<IElement>, Render::Vector2Int>>{{blue, {0, 1}}, {red, {0, 3}}}));
    for (const auto& braking : m.brakings) EXPECT_EQ(braking.distance, 1);
    EXPECT_EQ(m.Count(m.brakingStops, blue), 1) << "and speeds up again as it stops";
    // Every one-cell move is numbered into the cell it enters.
    EXPECT_EQ(m.board->At(0, 1).FallId, 3u);
    // This cell is entered twice, and the later number stands: blue to (0, 2) is move 1, red to
    // (0, 3) move 2, blue to (0, 1) move 3 and red to (0, 2) move 4. Blue's move comes before
    // red's, which is why red is still in (0, 3) when both brake.
    EXPECT_EQ(m.board->At(0, 2).FallId, 4u);
    m.ExpectAtRest();
}

TEST(FallField, AViewAnsweringAfterItsSceneHasEndedChangesNothing) {
    std::vector<std::function<void()>> late;
    std::shared_ptr<Game> game;
    {
        BoardMotion m({"r", ".", "."});
        m.Fall();
        // The shared pointer keeps the game alive past the fixture, so its counter can still be
        // read below.
        game = m.game;
        // The view's unanswered callbacks are taken out before the fixture goes, to be called once
        // the scene is over.
        late = std::move(m.pending);
        // A vector that has been moved from is valid but its contents are unspecified, so it is
        // emptied explicitly.
        m.pending.clear();
    }
    ASSERT_EQ(late.size(), 1u);
    ASSERT_EQ(game->FallingElements, 1);
    for (const auto& answer : late) answer();
    // The counter stays at 1: a late answer must not finish the move on a game whose scene has
    // ended.
    EXPECT_EQ(game->FallingElements, 1);
}

TEST(FallField, ATrapCatchesAPieceOnceAndItsTurnArrowNoLongerTurnsItAfterwards) {
    // Both cells also carry an arrow to the right. The first character picks the trap, and with it
    // the decorator type expected below.
    for (const std::string trapCell : {"&+>.", "%+>."}) {
        SCOPED_TRACE(trapCell);
        BoardMotion m({"r .", trapCell + " .", ". ."});
        const auto chip = m.board->Element(0, 2);
        std::shared_ptr<IDecorator> decorator;
        bool lockedWhenCaught = false;
        auto connection =
            m.Signal<ElementTrapSignal>().Subscribe([&](const ElementPtr&, const std::shared_ptr<IDecorator>& trap) {
                // Decorator and lock are captured during the signal, because the lock is gone
                // again by the time the board is at rest.
                decorator = trap;
                lockedWhenCaught = m.board->At(0, 1).LockedForFall();
            });
        m.Fall();
        m.Settle();
        EXPECT_EQ(m.trapped, (Elements{chip}));
        EXPECT_TRUE(lockedWhenCaught);
        if (trapCell[0] == '&') {
            const auto rope = std::dynamic_pointer_cast<RopeDecorator>(decorator);
            ASSERT_NE(rope, nullptr);
            EXPECT_EQ(rope->Level, 1);
            EXPECT_TRUE(rope->Trap);
        } else {
            const auto dirt = std::dynamic_pointer_cast<DirtDecorator>(decorator);
            ASSERT_NE(dirt, nullptr);
            EXPECT_TRUE(dirt->Trap);
        }
        // The arrow under the trap is passed without a turn or a sound: the chip drops straight on
        // to the bottom row, still facing down, instead of leaving to the right.
        EXPECT_TRUE(m.redirects.empty());
        EXPECT_EQ(m.audio->Count(FallFieldCommand::arrowUseSoundId), 0);
        EXPECT_EQ(m.Pieces(), (Rows{". .", ". .", "r ."}));
        m.ExpectAtRest();
    }
}

TEST(FallField, AJokerOrABombOnATrapCellStaysThere) {
    for (const std::string cell : {"&J", "%J", "&B", "%B"}) {
        SCOPED_TRACE(cell);
        BoardMotion m({cell, "."});
        m.Fall();
        m.Settle();
        EXPECT_TRUE(m.trapped.empty());
        EXPECT_TRUE(m.falls.empty());
        // Nothing moved, yet the fall still hands over to the boosters once.
        EXPECT_EQ(m.boosterSteps, 1);
        // Dropping the trap character leaves the letter of the piece, which must still be in the
        // top cell although the one below is empty.
        EXPECT_EQ(m.Pieces(), (Rows{cell.substr(1), "."}));
    }
}

TEST(FallField, ATurnArrowTurnsAPieceThatMovesOnInItsNewDirectionInALaterPass) {
    BoardMotion m({"r . .", "+>. . ."});
    const auto chip = m.board->Element(0, 1);
    m.Fall();
    m.Settle();
    // One turn only: the chip falls onto the arrow at (0, 0), faces right and then runs along the
    // row to (2, 0).
    EXPECT_EQ(m.redirects, (std::vector<std::pair<std::shared_ptr<IElement>, D>>{{chip, D::Right}}));
    EXPECT_EQ(m.audio->Count(FallFieldCommand::arrowUseSoundId), 1);
    EXPECT_EQ(m.Pieces(), (Rows{". . .", ". . r>"}));
    m.ExpectAtRest();
}

// A pass whose only work was to turn a piece has no move whose end would start the next pass.
TEST(FallField, APassThatOnlyTurnsAPieceStillStartsTheNextPass) {
    BoardMotion m({"+>r .", ". ."});
    m.Fall();
    m.Settle();
    EXPECT_EQ(m.Pieces(), (Rows{". r>", ". ."}));
    EXPECT_EQ(m.boosterSteps, 1);
    m.ExpectAtRest();
}

TEST(FallField, AnArtifactExitStaysOnItsExitCellAndPiecesThatCannotLeaveAreCollectedAtTheEdge) {
    BoardMotion m({"G F", "$. .", ". @."});
    const auto exit = m.board->Element(0, 2);
    const auto artifact = m.board->Element(1, 2);
    m.Fall();
    m.Settle();
    ASSERT_EQ(m.removals.size(), 2u);
    // The two columns may finish in either order, so the removed pieces are counted rather than
    // compared as a sequence.
    const Elements removed = {m.removals[0].element, m.removals[1].element};
    EXPECT_EQ(m.Count(removed, exit), 1);
    EXPECT_EQ(m.Count(removed, artifact), 1);
    for (const auto& removal : m.removals) EXPECT_TRUE(removal.options.Disappear);
    EXPECT_EQ(m.Pieces(), (Rows{". .", ". .", ". ."}));
}

TEST(FallField, ClearingSatellitesOrVolcanoesComesFirstOncePerLevelAndTheFallWaitsForIt) {
    for (const std::string piece : {"A1", "V1"}) {
        // Answering at once fires the finish signal from inside the request's own handler, so the
        // fall must cope with the clearing ending before the request has returned.
        for (const bool answerAtOnce : {false, true}) {
            SCOPED_TRACE(piece + (answerAtOnce ? " answered at once" : " answered later"));
            BoardMotion m({piece + " r", ". ."});
            const bool satellites = piece == "A1";
            // Only the mechanic under test is switched on, so a request from the other one cannot
            // be mistaken for it.
            m.game->ContainsSatelliteMechanics = satellites;
            m.game->ContainsVolcanoMechanics = !satellites;
            int requests = 0;
            const auto finish = [&] {
                if (satellites) {
                    m.Signal<SatellitesRemovingFinishSignal>().Fire();
                } else {
                    m.Signal<VolcanoesRemovingFinishSignal>().Fire();
                }
            };
            const auto heard = [&] {
                // Counted before answering, since the answer may set the fall going within this
                // same call.
                ++requests;
                if (answerAtOnce) finish();
            };
            auto connection = satellites ? m.Signal<RemoveSatellitesSignal>().Subscribe(heard)
                                         : m.Signal<RemoveVolcanoesSignal>().Subscribe(heard);
            m.Fall();
            m.Run(20);
            EXPECT_EQ(requests, 1);
            EXPECT_TRUE(satellites ? m.game->SatellitesOn : m.game->VolcanoesOn);
            if (!answerAtOnce) {
                EXPECT_TRUE(m.falls.empty()) << "the fall waits for the clearing";
                finish();
            }
            m.Settle();
            EXPECT_EQ(m.Pieces(), (Rows{"x .", ". r"}));
            // A second fall on the same level goes straight to the booster step, taking that count
            // to 2 while the requests stay at 1.
            m.Fall();
            m.Settle();
            EXPECT_EQ(requests, 1) << "once per level";
            EXPECT_EQ(m.boosterSteps, 2);
        }
    }
}

TEST(FallField, APieceAboveLevelOneKeepsTheClearingOff) {
    // One piece at level 2 is enough to hold back the clearing, even with a level 1 piece beside
    // it, and the chip falls without waiting.
    BoardMotion m({"A2 A1 r", ". . ."});
    m.game->ContainsSatelliteMechanics = true;
    int requests = 0;
    auto connection = m.Signal<RemoveSatellitesSignal>().Subscribe([&] { ++requests; });
    m.Fall();
    m.Settle();
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(m.game->SatellitesOn);
    EXPECT_EQ(m.Pieces(), (Rows{"x x .", ". . r"}));
}

}  // namespace
}  // namespace Tidewell::Game::Testing
