/*
 * Removes bombs, jokers and police pieces from small boards drawn as text and checks which cells
 * are hit, in what order, and when their fall locks come back. A test builds a BoardRemoval,
 * starts the removal with Remove, lets the delayed part run with Step and finishes it with Settle,
 * and asserts between these calls to pin down the state at each stage. The fixture collects what
 * happens in lists such as log, hits and blasts, so the order of entries is part of what is
 * tested. Boards are written top row first while y counts from the bottom, so the last string is
 * row 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "tests/board/RemovalFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Rows = std::vector<std::string>;
using Log = std::vector<std::string>;
using Cells = std::vector<Render::Vector2Int>;
using C = ElementColor;
using D = ElementDirection;

// Bomb.

TEST(BombRemoval, BlastsItsCellAndTheNextOneInItsDirectionUnlessThereIsNoneOrItIsWater) {
    // The blast is compared as a list, so the order counts: the bomb's own cell first, then the
    // neighbour in its direction.
    struct Case {
        const char* what;
        Rows board;
        Cells blast;
    };
    // In the three-row cases the bomb stands at (1, 1). A plain B behaves as facing down and also
    // hits (1, 0), while B^ hits (1, 2), since y grows upwards. The last three cases leave only
    // the bomb's own cell.
    const Case cases[] = {
        {"down", {". . .", ". B .", ". . ."}, {{1, 1}, {1, 0}}},
        {"left", {". . .", ". B< .", ". . ."}, {{1, 1}, {0, 1}}},
        {"right", {". . .", ". B> .", ". . ."}, {{1, 1}, {2, 1}}},
        {"up", {". . .", ". B^ .", ". . ."}, {{1, 1}, {1, 2}}},
        {"up with no cell above", {"B^", "."}, {{0, 1}}},
        {"up with a hole above", {"#", "B^"}, {{0, 0}}},
        {"up with water above", {"~.", "B^"}, {{0, 0}}},
    };
    for (const auto& c : cases) {
        BoardRemoval removal(c.board);
        Render::Vector2Int at{};
        // The bomb is looked up by type because its position differs between the cases: (1, 1),
        // (0, 1) or (0, 0). Null slots are skipped.
        for (const auto& slot : *removal.game->Field)
            if (slot && std::dynamic_pointer_cast<Bomb>(slot->Element)) at = slot->Position;
        // Must be set before Remove. The checks below read the state right after it, without a
        // Step, when each blast cell has to hold exactly one lock already.
        removal.viewsAnswer = false;
        removal.Remove(at.x, at.y);
        ASSERT_EQ(removal.blasts.size(), 1U) << c.what;
        EXPECT_EQ(removal.blasts[0], c.blast) << c.what;
        for (const auto cell : c.blast) EXPECT_EQ(removal.FallLocks(cell.x, cell.y), 1) << c.what;
    }
    // A bomb without a direction blasts upwards.
    BoardRemoval none({".", "."});
    // Set by hand because a B drawn without an arrow faces down, as the first case above shows,
    // and here the direction has to be None.
    none.board->At(0, 0).SetElement(std::make_shared<Bomb>(D::None, false));
    EXPECT_EQ(RemoveBombElementCommand::GetAffectedSlots(*none.board->Get<Bomb>(0, 0)).size(), 2U);
    EXPECT_EQ(RemoveBombElementCommand::GetAffectedSlots(*none.board->Get<Bomb>(0, 0))[1]->Position,
              (Render::Vector2Int{0, 1}));
}

TEST(BombRemoval, ItsWaveHitsTheBlastCellsAndTheEndReleasesThemAndFallsOnce) {
    BoardRemoval removal({"r T", "B^ r"});
    const auto bomb = removal.board->Element(0, 0);
    // Gives the removal an entry to clear, so that the check for an empty LastReactions after
    // Settle means something.
    removal.game->LastReactions.emplace_back(bomb, nullptr);
    removal.Remove(bomb);
    EXPECT_TRUE(bomb->Removed());
    EXPECT_EQ(removal.game->MoveRemovals, 1);
    EXPECT_EQ(removal.log, (Log{"bomb"})) << "its plain neighbours do not react to it";

    removal.Step();  // the wave
    // The bomb at (0, 0) faces up, so only (0, 0) and the red at (0, 1) are hit. The pieces in the
    // other column, at (1, 0) and (1, 1), are left out.
    ASSERT_EQ(removal.hits.size(), 2U);
    EXPECT_EQ(removal.hits[0].cell, (Render::Vector2Int{0, 0}));
    EXPECT_EQ(removal.hits[1].cell, (Render::Vector2Int{0, 1}));
    for (const auto& hit : removal.hits) {
        EXPECT_TRUE(hit.options.Secondary);
        EXPECT_EQ(hit.options.Source, bomb);
    }
    // The wave does not give the lock back. Only the end of the removal, reached in Settle, does.
    EXPECT_EQ(removal.FallLocks(0, 0), 1);

    removal.Settle();
    EXPECT_EQ(removal.FallLocks(0, 0), 0);
    EXPECT_TRUE(removal.game->LastReactions.empty());
    EXPECT_EQ(removal.game->MoveRemovals, 0);
    // Two cells took part in the blast, yet a single fall is requested, after both are released.
    EXPECT_EQ(removal.falls, 1);
    EXPECT_EQ(removal.board->Element(0, 0), nullptr);
}

TEST(BombRemoval, ATrapCellWrapsTheBombAndLeavesTheBlastToTheTrap) {
    struct Case {
        const char* cell;
        bool rope;
    };
    // The same bomb stands on a rope trap and on a dirt trap. Both must take the same path and
    // differ only in the decorator that is put around it.
    for (const auto& c : {Case{"&B", true}, Case{"%B", false}}) {
        BoardRemoval removal({".", c.cell});
        const auto bomb = removal.board->Element(0, 0);
        removal.Remove(bomb);
        // No "bomb" entry may appear here: the trap replaces the normal start of the blast instead
        // of being added to it.
        EXPECT_EQ(removal.log, (Log{"trap"})) << c.cell;
        ASSERT_EQ(removal.traps.size(), 1U);
        // Each trap record pairs the wrapped piece with its new decorator. The piece must be the
        // same bomb object, not a copy.
        EXPECT_EQ(removal.traps[0].first, bomb);
        if (c.rope) {
            const auto rope = std::dynamic_pointer_cast<RopeDecorator>(removal.traps[0].second);
            ASSERT_NE(rope, nullptr);
            EXPECT_EQ(rope->Level, 1);
            EXPECT_TRUE(rope->Trap);
        } else {
            const auto dirt = std::dynamic_pointer_cast<DirtDecorator>(removal.traps[0].second);
            ASSERT_NE(dirt, nullptr);
            EXPECT_TRUE(dirt->Trap);
        }
        EXPECT_EQ(removal.FallLocks(0, 0), 1) << c.cell;
        EXPECT_EQ(removal.FallLocks(0, 1), 0) << c.cell;
        EXPECT_EQ(removal.game->MoveRemovals, 1) << "the trap step ends this removal";
    }
}

TEST(BombRemoval, ABlastOverASpreadTileSpreadsItToTheOtherBlastCellFirst) {
    {
        // The spread tile lies under the red at (0, 1), so the other blast cell, (0, 0), is the
        // one that receives it.
        BoardRemoval removal({"r/s", "B^/o"});
        removal.Remove(0, 0);
        removal.Step();
        // The spread comes before the first hit. After that each hit is followed by its effect
        // before the next begins: (0, 0) passes to the floor, then (0, 1) loses its red.
        EXPECT_EQ(removal.log, (Log{"bomb", "spread 0,0", "hit 0,0", "floor 0,0", "hit 0,1", "remove r"}));
    }

    BoardRemoval plain({"r", "B^"});
    plain.Remove(0, 0);
    plain.Step();
    EXPECT_EQ(plain.log, (Log{"bomb", "hit 0,0", "hit 0,1", "remove r"})) << "no spread without a spread tile";
}

TEST(BombRemoval, ADisappearingBombOnlyVanishes) {
    BoardRemoval removal({"r", "B^"});
    RemoveElementOptions gone;
    gone.Disappear = true;
    removal.Remove(0, 0, gone);
    removal.Settle();
    // Neither a wave nor a hit is logged, so the red that the bomb points at stays and its cell is
    // not locked. The emptied cell still asks for a fall.
    EXPECT_EQ(removal.log, (Log{"bomb vanishes", "fall"}));
    EXPECT_EQ(removal.FallLocks(0, 1), 0);
    EXPECT_EQ(removal.Pieces(), (Rows{"r", "."}));
}

// Joker.

struct ColorCase {
    const char* what;
    Rows board;  // the joker stands at (1, 1)
    C expected;
};

TEST(JokerRemoval, ItLeavesTheChipOfTheColourThatFitsBest) {
    // In the third case the two candidates are equally good, and clockwise from the top the yellow
    // on the right comes before the green on the left. The last four cases have a coloured piece
    // only on the side the joker points to.
    const ColorCase cases[] = {
        {"two reds stacked below it outweigh one blue beside it", {". . .", "b J .", ". r .", ". r ."}, C::Red},
        {"a red on each side", {". . .", "r J r", ". . ."}, C::Red},
        {"of two lone candidates only the first in clockwise order can be drawn",
         {". . .", "g J^ y", ". . ."},
         C::Yellow},
        {"the chip ahead when no candidate scores above 1", {". . .", ". J> r", ". . ."}, C::Red},
        {"the chip in a rope ahead", {". . .", ". J> R1:b", ". . ."}, C::Blue},
        {"a coloured buoy ahead", {". . .", ". J> U1o", ". . ."}, C::Orange},
        {"a coloured box ahead", {". . .", ". J> Xg:T", ". . ."}, C::Green},
    };
    for (const auto& c : cases) {
        // Several seeds show that the colour follows from the board and not from a lucky draw.
        // Each seed needs a fresh board, as the removal uses the joker up.
        for (int seed = 0; seed < 5; ++seed) {
            BoardRemoval removal(c.board);
            removal.random->SetSeed(static_cast<std::uint64_t>(seed));
            // Only the first case has four rows. Its joker is in the second string from the top,
            // which is row 2 there and row 1 on the boards of three rows.
            removal.Remove(1, removal.board->Field->Size().y == 4 ? 2 : 1);
            ASSERT_EQ(removal.jokerColors.size(), 1U) << c.what;
            EXPECT_EQ(removal.jokerColors[0], c.expected) << c.what;
        }
    }
}

TEST(JokerRemoval, WithNothingToGoByTheGeneratorPicksTheColour) {
    BoardRemoval removal({". . .", ". J> .", ". . ."});
    auto& generator = *removal.container.Resolve<Generator>();
    // Only index 2 has a weight, so whatever the random state, the draw must give the colour with
    // the value 2.
    generator.Initialize({0, 0, 5});  // one colour only
    removal.Remove(1, 1);
    ASSERT_EQ(removal.jokerColors.size(), 1U);
    // An empty optional is what a vanishing joker reports, so the value has to be checked before
    // it is read.
    ASSERT_TRUE(removal.jokerColors[0].has_value());
    EXPECT_EQ(*removal.jokerColors[0], static_cast<C>(2));
}

TEST(JokerRemoval, TheChipItLeavesMovesOnInItsDirectionAndTheJokerGoes) {
    BoardRemoval removal({"r J< r"});
    const auto joker = removal.board->Element(1, 0);
    removal.Remove(joker);
    EXPECT_TRUE(joker->Removed());
    EXPECT_EQ(removal.game->MoveRemovals, 1);
    // False means that the joker does leave a chip. The ghost cell test below gets true.
    EXPECT_EQ(removal.jokerSkips, (std::vector<bool>{false}));
    EXPECT_TRUE(removal.points.empty());
    removal.Step();  // the joker's view calls back
    const auto chip = removal.board->Get<Chip>(1, 0);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->Color, C::Red);
    EXPECT_EQ(chip->GetDirection(), D::Left);
    EXPECT_FALSE(chip->Hint);
    EXPECT_FALSE(chip->Mark);
    // The chip is already on its way although a red occupies the cell to its left. It finds no
    // room and comes to rest where it was made, as the state after Settle shows.
    EXPECT_EQ(chip->GetState(), ElementState::Moving);
    // The count drops as soon as the joker's view has called back, before the new chip has come to
    // rest.
    EXPECT_EQ(removal.game->MoveRemovals, 0);
    EXPECT_EQ(removal.nodesRemoved, (std::vector<std::shared_ptr<INode>>{joker}));
    removal.Settle();
    EXPECT_EQ(chip->GetState(), ElementState::Idle);
    EXPECT_EQ(removal.falls, 1);
    EXPECT_EQ(removal.log, (Log{"joker", "emit r<", "fall"}));
}

TEST(JokerRemoval, OnAFloorTileTheGenericRemovalPassesTheHitToTheFloor) {
    BoardRemoval removal({"J/o"});
    RemoveElementOptions sudo;
    sudo.Sudo = true;
    removal.Remove(0, 0, sudo);
    // Both entries are there right after Remove, so the floor gets its hit without waiting for the
    // joker's view.
    EXPECT_EQ(removal.log, (Log{"joker", "floor 0,0"}));
    removal.Settle();
}

TEST(JokerRemoval, OnAGhostCellItVanishesWithoutColourOrChip) {
    BoardRemoval removal({".", "@J"});
    RemoveElementOptions gone;
    gone.Disappear = true;
    removal.Remove(0, 0, gone);
    // The view is still told about the joker, but with no colour and with the skip flag set, and
    // nothing is emitted afterwards.
    EXPECT_EQ(removal.jokerColors, (std::vector<std::optional<C>>{std::nullopt}));
    EXPECT_EQ(removal.jokerSkips, (std::vector<bool>{true}));
    removal.Settle();
    EXPECT_TRUE(removal.emitted.empty());
    EXPECT_EQ(removal.board->Element(0, 0), nullptr);
}

TEST(JokerRemoval, OnARopeTrapItIsWrappedAndTheTrapStepEndsItsRemoval) {
    BoardRemoval removal({"&J"});
    const auto joker = removal.board->Element(0, 0);
    removal.Remove(joker);
    // The missing "joker" entry shows that the trap is handled before the joker's own removal
    // starts.
    EXPECT_EQ(removal.log, (Log{"trap"}));
    ASSERT_EQ(removal.traps.size(), 1U);
    const auto rope = std::dynamic_pointer_cast<RopeDecorator>(removal.traps[0].second);
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->Level, 1);
    EXPECT_TRUE(rope->Trap);
    EXPECT_EQ(removal.FallLocks(0, 0), 1);
    EXPECT_EQ(removal.game->MoveRemovals, 1);
}

// Police.

TEST(PoliceRemoval, ItHitsItsWholeRowOnceFromLeftToRightAndScoresAtTheEnd) {
    std::vector<std::string> rows(9, ". . . . . . . . .");
    // Strings run from the top, so row 3 of nine is at index 8 - 3 = 5.
    rows[8 - 3] = "r . b/o . P> . y @. @.";  // row 3: an empty cell, a floor, ghost cells at the right
    BoardRemoval removal(rows);
    const auto police = removal.board->Element(4, 3);
    removal.Remove(police);
    ASSERT_EQ(removal.policeEnds.size(), 1U);
    // The drive stops at x = 6, the last cell before the ghost cells at 7 and 8, and not at the
    // edge of the board.
    EXPECT_EQ(removal.policeEnds[0], RemovePoliceElementCommand::ToWorldCoords({6, 3}));
    EXPECT_EQ(removal.game->MoveRemovals, 1);

    removal.Step();  // the wave
    Cells hit;
    for (const auto& h : removal.hits) {
        hit.push_back(h.cell);
        EXPECT_TRUE(h.options.Secondary);
        EXPECT_EQ(h.options.Source, police);
        EXPECT_FALSE(h.options.Sudo);
    }
    // The police's own cell is hit too, while the empty cells 1, 3 and 5 and the ghost cells are
    // passed over.
    EXPECT_EQ(hit, (Cells{{0, 3}, {2, 3}, {4, 3}, {6, 3}}));
    // The locks match the hits: 0, 2, 4 and 6 hold one each, and 8 is even but a ghost cell, hence
    // the x < 8.
    for (int x = 0; x < 9; ++x) EXPECT_EQ(removal.FallLocks(x, 3), x % 2 == 0 && x < 8 ? 1 : 0) << x;

    removal.Settle();
    // The points belong to the cell where the drive ends, (6, 3), not to the start at (4, 3), and
    // carry no colour.
    EXPECT_EQ(removal.points.back(), (AccruedPoints{BoardRemoval::BoosterPoints, {6, 3}, std::nullopt}));
    for (int x = 0; x < 9; ++x) EXPECT_EQ(removal.FallLocks(x, 3), 0) << x;
    EXPECT_EQ(removal.game->MoveRemovals, 0);
    EXPECT_EQ(removal.falls, 1);
    EXPECT_EQ(removal.board->Element(4, 3), nullptr);
}

TEST(PoliceRemoval, MovingUpItHitsTheWholeColumnAlsoBelowIt) {
    BoardRemoval removal({"r", "P^", "b", "g"});
    removal.Remove(0, 2);
    EXPECT_EQ(removal.policeEnds[0], RemovePoliceElementCommand::ToWorldCoords({0, 3}));
    removal.Settle();
    Cells hit;
    for (const auto& h : removal.hits) hit.push_back(h.cell);
    // The police starts at (0, 2) and faces up, yet the hits begin at the bottom of the column, so
    // the two pieces behind it go as well.
    EXPECT_EQ(hit, (Cells{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(removal.Pieces(), (Rows{".", ".", ".", "."}));
}

TEST(PoliceRemoval, ItsNeighboursGetTheirSideHitAtOnceAndTheWaveLater) {
    BoardRemoval removal({"A2", "P^", "."});
    const auto police = removal.board->Element(0, 1);
    const auto satellite = removal.board->Element(0, 2);
    removal.Remove(police);
    ASSERT_EQ(removal.requests.size(), 2U);
    // The second request is the side hit on the satellite. It names the police as its recoil
    // source, which the satellite ignores.
    EXPECT_EQ(removal.requests[1].first, satellite);
    EXPECT_EQ(removal.requests[1].second.RecoilSource, police);
    EXPECT_FALSE(satellite->Removed()) << "a satellite takes side hits only from chips and ropes";

    removal.Step();  // the wave hits the column
    Cells hit;
    for (const auto& h : removal.hits) hit.push_back(h.cell);
    EXPECT_EQ(hit, (Cells{{0, 1}, {0, 2}})) << "the empty cell below is not hit";
    EXPECT_TRUE(satellite->Removed());
    // A hit swaps the satellite of level 2 for a new object of level 1, so the old pointer only
    // serves to check the removal and the new one is read from the board.
    const auto next = removal.board->Get<Satellite>(0, 2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Level, 1);
    EXPECT_TRUE(next->Catched());
    removal.Settle();
    EXPECT_EQ(removal.board->Element(0, 2), next);
    EXPECT_EQ(next->GetState(), ElementState::Idle);
    EXPECT_EQ(removal.board->Element(0, 1), nullptr);
}

TEST(PoliceRemoval, TheEndReleasesExactlyTheCellsItsWavesLocked) {
    // The line changes between the start and the wave: a cell empties, another fills; and a view that
    // reported two waves.
    BoardRemoval removal({"r P> . b"});
    removal.wavesPerBlast = 2;
    removal.Remove(1, 0);
    removal.board->At(3, 0).SetElement(nullptr);
    removal.board->At(2, 0).SetElement(std::make_shared<Chip>(D::Down, C::Green, false, false));
    removal.Step();  // the waves
    // One lock for each of the two waves, on a cell that was empty when the removal started. An
    // end that released each cell once, or went by the line as it was at the start, would leave
    // this cell locked.
    EXPECT_EQ(removal.FallLocks(2, 0), 2);
    EXPECT_EQ(removal.FallLocks(3, 0), 0);
    removal.Settle();
    for (int x = 0; x < 4; ++x) EXPECT_EQ(removal.FallLocks(x, 0), 0) << x;
    EXPECT_EQ(removal.game->MoveRemovals, 0);
}

TEST(PoliceRemoval, ItsDriveHasADirectionEvenWhenItStartsAtItsEnd) {
    const Render::Vector2 here{1, 1};
    const auto right = RemovePoliceElementCommand::DriveDirection(D::Right, here, here);
    EXPECT_EQ(right, (Render::Vector2{1, 0}));
    EXPECT_EQ(RemovePoliceElementCommand::DriveDirection(D::Down, here, here), (Render::Vector2{0, -1}));
    // With two different points the way between them decides and the Down argument has no effect:
    // (3, 4) has length 5, which gives (0.6, 0.8).
    const auto way = RemovePoliceElementCommand::DriveDirection(D::Down, {0, 0}, {3, 4});
    EXPECT_FLOAT_EQ(way.x, 0.6F);
    EXPECT_FLOAT_EQ(way.y, 0.8F);
    // Equal points have a zero distance, and dividing by it would give NaN. None offers no
    // direction to fall back on, so only a usable number is required.
    EXPECT_FALSE(std::isnan(RemovePoliceElementCommand::DriveDirection(D::None, here, here).x));

    // A police at the right edge drives to its own cell.
    BoardRemoval removal({". P>"});
    removal.Remove(1, 0);
    EXPECT_EQ(removal.policeEnds[0], RemovePoliceElementCommand::ToWorldCoords({1, 0}));
    EXPECT_EQ(RemovePoliceElementCommand::ToGridCoords(removal.policeEnds[0]), (Render::Vector2Int{1, 0}));
}

}  // namespace
}  // namespace Tidewell::Game::Testing
