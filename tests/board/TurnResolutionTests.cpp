// A settled board's resolution: boosters first, then matches over and over with their scores, bonuses and
// floor spreading; and the booster tutorials' ghost launches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Elements/Pieces/Bomb.h"
#include "board/Queries/Match.h"
#include "tests/board/TurnFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Rows = std::vector<std::string>;

// The red drops down column 0 onto the green at (0, 1) and completes the row of reds at row 2.
// With those gone, the blue at (1, 3) falls one cell onto the two blues below it and makes a
// second match without another launch.
TEST(TurnResolution, ALaunchCascadesThroughTheMatchesItSetsOffAndEachFurtherMatchScoresMore) {
    BoardTurn turn({
        "* . .",
        ". b .",
        ". r r",
        "g b y",
        "y b g",
    });
    turn.NextColor(ElementColor::Red);
    turn.Play(0, 4);
    EXPECT_EQ(turn.Pieces(), (Rows{". . .", ". . .", ". . .", "g . y", "y . g"}));
    ASSERT_EQ(turn.matches.size(), 2U);
    // The second match of a move counts double: 60 for the reds and 2 * 60 for the blues make the
    // 180 below, so each matched chip is worth 20.
    EXPECT_EQ(turn.points, (std::vector<int>{3 * BoardTurn::Match3, 3 * BoardTurn::Match3 * 2}));
    EXPECT_EQ(turn.game->Score, 180);
    EXPECT_EQ(turn.game->MovePoints, 180);
    EXPECT_EQ(turn.game->MoveMatches, 2);
    EXPECT_EQ(turn.moveFinishes, 1);
    EXPECT_FALSE(turn.game->UILockedNow());
    EXPECT_EQ(turn.iterations, 1);
    EXPECT_TRUE(turn.game->FieldAtRest());

    // The next landing starts the move's counters afresh.
    turn.NextColor(ElementColor::Red);
    turn.Tap(0, 4);
    turn.Continue();
    turn.Run(6);
    EXPECT_EQ(turn.game->MoveMatches, 0);
    EXPECT_EQ(turn.game->MovePoints, 0);
}

// Built with false, the board leaves its pieces in place when their removal is asked for. The same
// three reds would be found again on every pass, so the resolution has to notice that nothing went
// and hand over to the mechanics, which end the move.
TEST(TurnResolution, AMatchWhosePiecesAllRefuseRemovalEndsTheResolutionInsteadOfRepeating) {
    BoardTurn turn({"* . .", "r r r"}, false);
    int removals = 0;
    turn.listeners.Add(turn.Signal<RemoveElementSignal>().Subscribe(
        [&](const ElementPtr&, const RemoveElementOptions&) { ++removals; }));
    turn.Signal<ProcessMatchesSignal>().Fire();
    EXPECT_EQ(removals, 3) << "one pass";
    EXPECT_EQ(turn.game->MoveMatches, 1);
    EXPECT_EQ(turn.mechanics, 1);
    EXPECT_EQ(turn.moveFinishes, 1) << "the board is at rest: the move ends";
}

// The floor under the first red is already spread, so that cell gets no spread of its own. The
// other two are spread one by one, each straight after its own piece's removal request and not in
// a batch at the end.
TEST(TurnResolution, EveryPieceOfOneMatchSharesOneNewMatchIdAndTheSpreadFloorFollowsEachRemoval) {
    BoardTurn turn({"* . .", "r/s r r"}, false);
    std::vector<std::string> order;
    std::vector<std::string> ids;
    turn.listeners.Add(turn.Signal<RemoveElementSignal>().Subscribe(
        [&](const ElementPtr& element, const RemoveElementOptions& options) {
            order.push_back("remove " + std::to_string(element->GetSlot()->Position.x));
            ids.push_back(options.MatchID.value_or(""));
        }));
    turn.listeners.Add(turn.Signal<SpreadFloorSignal>().Subscribe(
        [&](const SlotPtr& slot) { order.push_back("spread " + std::to_string(slot->Position.x)); }));
    turn.Signal<ProcessMatchesSignal>().Fire();
    EXPECT_EQ(order, (Rows{"remove 0", "remove 1", "spread 1", "remove 2", "spread 2"}));
    ASSERT_EQ(ids.size(), 3U);
    // An id of 24 characters ending in two equals signs is what base64 makes of 16 bytes: five
    // groups of three bytes give 20 characters, and the last byte gives two more and the padding.
    EXPECT_EQ(ids[0].size(), 24U);
    EXPECT_EQ(ids[0].substr(22), "==");
    EXPECT_EQ(ids[1], ids[0]);
    EXPECT_EQ(ids[2], ids[0]);
    EXPECT_NE(ProcessMatchesCommand::NewMatchId(), ProcessMatchesCommand::NewMatchId());
}

// A booster and a ready row of reds share the board. The first pass asks only for the bomb's
// removal and does not get as far as the matches.
TEST(TurnResolution, ABoosterOnTheBoardGoesOffBeforeAnyMatchUnlessItIsAlreadyOnItsWayOut) {
    BoardTurn turn({"B . .", "r r r"}, false);
    std::vector<ElementPtr> asked;
    turn.listeners.Add(turn.Signal<RemoveElementSignal>().Subscribe(
        [&](const ElementPtr& element, const RemoveElementOptions&) { asked.push_back(element); }));
    turn.Signal<ProcessBoostersSignal>().Fire();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_TRUE(std::dynamic_pointer_cast<Bomb>(asked[0]));
    EXPECT_TRUE(turn.matches.empty());

    // The removal request above changes nothing on this board, so the bomb is sent on its way by
    // hand. The next pass no longer waits for it and goes on to the reds.
    turn.board->Element(0, 1)->Remove();
    turn.Signal<ProcessBoostersSignal>().Fire();
    EXPECT_EQ(turn.matches.size(), 1U);
}

// MatchBonusBooster has room for one booster, so the second bonus replaces the first. The greens'
// L has five cells and is the move's second match, hence five times the five-cell rate, doubled.
TEST(TurnResolution, TwoBonusMatchesInOneMoveLeaveTheLatersBooster) {
    BoardTurn turn({
        "r r r r .",
        "g . . . .",
        "g . . . .",
        "g g g . .",
    });
    turn.Signal<ProcessMatchesSignal>().Fire();
    EXPECT_EQ(turn.game->MatchBonusBooster, BoosterType::Bomb) << "the straight four's joker, then the L's bomb";
    EXPECT_EQ(turn.points, (std::vector<int>{4 * BoardTurn::Match4, 5 * BoardTurn::Match5 * 2}));
}

// The command is called directly, without a move. From five cells on, the rate per cell stops
// rising: six cells score 6 * Match5.
TEST(TurnResolution, TheBonusAndTheScoreFollowTheMatchsShapeAndTheUnlockedBoosters) {
    BoardTurn turn({
        ". . . . .",
        ". . . . .",
        ". . . . .",
        ". . . . .",
        ". . . . .",
    });
    const auto command = turn.container.Instantiate<ProcessMatchesCommand>();
    EXPECT_EQ(command->CalculateMatchScore(3), 3 * BoardTurn::Match3);
    EXPECT_EQ(command->CalculateMatchScore(4), 4 * BoardTurn::Match4);
    EXPECT_EQ(command->CalculateMatchScore(5), 5 * BoardTurn::Match5);
    EXPECT_EQ(command->CalculateMatchScore(6), 6 * BoardTurn::Match5);

    // The slots hold no pieces. That is enough here, because the bonus is decided from the cells'
    // positions.
    auto cells = [&](std::vector<Render::Vector2Int> positions) {
        std::vector<std::shared_ptr<Slot>> slots;
        for (auto p : positions) slots.push_back(turn.game->Field->Item(p));
        return Match(slots);
    };
    const auto straight5 = cells({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}});
    const auto straight4 = cells({{1, 0}, {1, 1}, {1, 2}, {1, 3}});
    const auto straight3 = cells({{0, 0}, {1, 0}, {2, 0}});
    const auto l5 = cells({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}});
    // The cross has a straight row of five and one arm above and one below its centre. Seven cells
    // in this shape earn the police, although the row alone would earn a joker.
    const auto cross7 = cells({{2, 2}, {0, 2}, {1, 2}, {3, 2}, {4, 2}, {2, 1}, {2, 3}});
    // A booster can be earned from its level on. At level 4 the joker is one level away, so the
    // straight four falls back to the bomb; at level 2 all three are locked.
    turn.applicationSettings->BoosterAccessLevels = {{"Police", 4}, {"Bomb", 3}, {"Joker", 5}};
    struct Case {
        const char* label;
        int level;
        // The match is held by reference, so the shapes above must stay alive as long as the table
        // does.
        const Match& match;
        std::optional<BoosterType> bonus;
    };
    const Case cases[] = {
        {"a straight five", 30, straight5, BoosterType::Joker},
        {"an L of five", 30, l5, BoosterType::Bomb},
        {"a cross of seven", 30, cross7, BoosterType::Police},
        {"a straight four with the joker still locked", 4, straight4, BoosterType::Bomb},
        {"three cells", 30, straight3, std::nullopt},
        {"below every unlock level", 2, straight5, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        turn.player->Level = c.level;
        // The command is asked whether a bonus is due before it is asked which one; a refusal
        // counts as no bonus.
        const auto bonus = command->SholudAccrueMatchBonus(c.match) ? command->AccrueMatchBonus(c.match)
                                                                    : std::optional<BoosterType>{};
        EXPECT_EQ(bonus, c.bonus);
    }
    // The bot playing the generator's mode earns nothing.
    turn.player->Level = 30;
    // The level was put back to 30 first. Left at the last case's 2, it would refuse the bonus by
    // itself and hide the bot's part in it.
    turn.game->BotEnabled = true;
    turn.game->BotMode = BotMode::Generator;
    EXPECT_FALSE(command->SholudAccrueMatchBonus(straight5));
}

// The ghost launch needs no wait, so its piece is there as soon as Fire() returns. The garage
// booster comes before the match bonus. The copy carries the Hint flag, and neither the moves nor
// the pending boosters are spent.
TEST(TurnHints, AGhostLaunchShowsTheFirstPendingBoosterAndChangesNothingOfTheMove) {
    BoardTurn turn({"* . .", ". . .", "r b g"});
    turn.game->GarageBooster = BoosterType::Bomb;
    turn.game->MatchBonusBooster = BoosterType::Joker;
    turn.Signal<HintEmitSignal>().Fire(turn.game->Field->Item(0, 2));
    ASSERT_EQ(turn.emitted.size(), 1U);
    const auto copy = std::dynamic_pointer_cast<Bomb>(turn.emitted[0]);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->Hint);
    EXPECT_FALSE(turn.game->ElementEmitted);
    turn.Run(1);
    EXPECT_EQ(turn.hintFalls, 1);
    // Settling lets the copy finish its fall and be taken off, which leaves the original bottom
    // row as it was.
    turn.Settle();
    EXPECT_EQ(turn.Pieces(), (Rows{". . .", ". . .", "r b g"})) << "the hint copy was taken off again";
    EXPECT_EQ(turn.game->Moves, 10);
    EXPECT_EQ(turn.game->MadeMoves, 0);
    EXPECT_EQ(turn.game->GarageBooster, BoosterType::Bomb);
    EXPECT_EQ(turn.game->MatchBonusBooster, BoosterType::Joker);
}

// A police waits as the level start booster, yet the hint passes it over and does not fall back to
// a chip. Five frames are run so that a late launch would show as well.
TEST(TurnHints, ALevelStartBoosterIsNotShownAndWithNothingElsePendingNothingIsLaunched) {
    BoardTurn none({"* . .", ". . .", "r b g"});
    none.game->StartBooster = BoosterType::Police;
    none.Signal<HintEmitSignal>().Fire(none.game->Field->Item(0, 2));
    none.Run(5);
    EXPECT_TRUE(none.emitted.empty());
}

}  // namespace
}  // namespace Tidewell::Game::Testing
