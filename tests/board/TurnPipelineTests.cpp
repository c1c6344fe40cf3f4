// The board's turn: input, the launch and the launched piece's travel, the move's start and end, the
// obstacle sequencer and the fall locks' timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Joker.h"
#include "tests/board/TurnFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Rows = std::vector<std::string>;

// Three emitters over an open board with a bottom row.
const Rows Open = {
    "* * *",
    ". . .",
    ". . .",
    "r b g",
};

// The launch splits in two. The tap alone, with no frame run, locks further launches and spends
// the move, so Moves drops from 10 to 9. The piece itself appears only after Continue() lets the
// waiting launch go on, and then within one frame.
TEST(TurnLaunch, TheMoveIsTakenAtOnceAndThePieceComesWhenTheMoveBubbleHasArrived) {
    BoardTurn turn(Open);
    turn.NextColor(ElementColor::Red);
    turn.Tap(1, 3);
    ASSERT_EQ(turn.launches.size(), 1U);
    EXPECT_TRUE(turn.game->ElementEmitted);
    EXPECT_EQ(turn.game->Moves, 9);
    EXPECT_EQ(turn.game->MadeMoves, 1);
    EXPECT_EQ(turn.movesUpdates, 1);
    ASSERT_EQ(turn.moveStarts.size(), 1U);
    // The move start is reported in board units, with cells 0.95 apart: column 1 gives 0.95 and
    // row 3 gives 2.85.
    EXPECT_FLOAT_EQ(turn.moveStarts[0].x, 0.95f);
    EXPECT_FLOAT_EQ(turn.moveStarts[0].y, 3 * 0.95f);
    turn.Run(10);
    EXPECT_TRUE(turn.emitted.empty()) << "no piece before the move bubble has arrived";

    // As the views see it grow in: on the emitter's cell, moving, facing the launch direction.
    const Slot* at = nullptr;
    bool moving = false, animate = false;
    // The handler copies the piece's state at the moment of the signal. Read after Run() returned,
    // the cell and the moving flag would describe a piece that may already have travelled on.
    turn.listeners.Add(
        turn.Signal<ElementEmitSignal>().Subscribe([&](const ElementPtr& element, bool animated, const Action&) {
            at = element->GetSlot().get();
            moving = element->MovingNow();
            animate = animated;
        }));
    // Continue() stands for the move bubble's arrival; the ten frames above show that time alone
    // does not bring the piece.
    turn.Continue();
    turn.Run(1);
    ASSERT_EQ(turn.emitted.size(), 1U);
    const auto piece = std::dynamic_pointer_cast<Chip>(turn.emitted[0]);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->Color, ElementColor::Red);
    EXPECT_FALSE(piece->Hint);
    EXPECT_EQ(at, &turn.board->At(1, 3));
    EXPECT_TRUE(moving);
    EXPECT_TRUE(animate);
    EXPECT_EQ(piece->GetDirection(), ElementDirection::Down);
}

// Each case names the emitter and the board expected after the whole move. Rows are written top
// first while y counts up from the bottom, so {0, 3} is the top left cell of Open. There the piece
// passes rows 2 and 1's free cells and rests at row 1, on the red at row 0. In the upward case the
// loose red also falls, from row 1 to row 0.
TEST(TurnLaunch, APieceTravelsStraightToTheMoveSearchsFinishCellThenTheMoveComesToRest) {
    struct Case {
        const char* label;
        Rows rows;
        Render::Vector2Int emitter;
        Rows after;
    };
    const Case cases[] = {
        {"down to the first piece", Open, {0, 3}, {". . .", ". . .", "y . .", "r b g"}},
        // The fall then carries it on into the water, which only a launch stops before.
        {"left, before water", {"~. . *<", ". . b"}, {2, 1}, {"y< . .", ". . b"}},
        {"up, before a closed cell", {". . !.", ". r .", ". . *^"}, {2, 0}, {". . .", ". . y^", ". r ."}},
        {"a first neighbour that stops it: the emitter is the finish", {"* *", "r ."}, {0, 1}, {"y .", "r ."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        BoardTurn turn(c.rows);
        turn.NextColor(ElementColor::Yellow);
        const auto emitter = turn.game->Field->Item(c.emitter);
        // The finish cell is asked for before the move is played, because afterwards the pieces on
        // the board have changed and the same search could give another answer.
        const auto finish = turn.container.Resolve<MovesFinder>()->FindFinishSlot(emitter);
        turn.Play(c.emitter.x, c.emitter.y);
        EXPECT_EQ(turn.Pieces(), c.after);
        ASSERT_EQ(turn.landings.size(), 1U);
        // The landing is compared with the search's answer and not with the final board. In the
        // water case the two differ: the launch stops at column 1 and the fall then takes the
        // piece to column 0.
        EXPECT_EQ(turn.landings[0], finish);
        ASSERT_FALSE(turn.stops.empty());
        EXPECT_FALSE(turn.game->ElementEmitted);
        EXPECT_TRUE(turn.game->FieldAtRest());
        EXPECT_FALSE(turn.game->UILockedNow()) << "the praise gave the move's lock back";
        EXPECT_EQ(turn.hypeMessages, 1);
        EXPECT_EQ(turn.moveFinishes, 1);
        EXPECT_EQ(turn.iterations, 1);
        EXPECT_TRUE(turn.Quiet());
    }
}

// The two open cells under the emitter lead to no cell where the launch could stop, so the piece
// lands where it started. The fall then takes it down the column and off the board, and the move
// still has to finish exactly once.
TEST(TurnLaunch, AWayOffTheBoardIsLeftToTheFall) {
    BoardTurn turn({"@ * @", "@ . @", "@ . @", "@ @ @"});
    turn.NextColor(ElementColor::Green);
    turn.Play(1, 3);
    ASSERT_EQ(turn.landings.size(), 1U);
    EXPECT_EQ(turn.landings[0].get(), &turn.board->At(1, 3)) << "landed on the emitter";
    EXPECT_EQ(turn.disappearing.size(), 1U);
    EXPECT_FALSE(turn.board->At(1, 0).Element) << "carried out over the edge";
    EXPECT_EQ(turn.moveFinishes, 1);
}

// Two boosters are pending and a red chip is next. The level start booster wins and its field is
// cleared, while the match bonus stays in place, so one launch uses up one booster at most.
TEST(TurnLaunch, APendingBoosterIsLaunchedBeforeAChip) {
    BoardTurn turn(Open);
    turn.NextColor(ElementColor::Red);
    turn.game->StartBooster = BoosterType::Bomb;
    turn.game->MatchBonusBooster = BoosterType::Joker;
    turn.Tap(2, 3);
    turn.Continue();
    turn.Run(1);
    ASSERT_EQ(turn.emitted.size(), 1U);
    const auto bomb = std::dynamic_pointer_cast<Bomb>(turn.emitted[0]);
    ASSERT_TRUE(bomb);
    EXPECT_FALSE(bomb->Hint);
    EXPECT_FALSE(turn.game->StartBooster);
    EXPECT_EQ(turn.game->MatchBonusBooster, BoosterType::Joker) << "the next one waits for the next move";
}

// With ActiveBooster set, the launched piece is that booster's own, a joker, and appliedBoosters
// goes up by one. No next colour is set because no chip is due.
TEST(TurnLaunch, AnArmedBoosterGoesToTheBoosterControlsWhichClearIt) {
    BoardTurn armed(Open);
    armed.game->ActiveBooster = BoosterType::Joker;
    armed.Tap(0, 3);
    armed.Continue();
    armed.Run(1);
    ASSERT_EQ(armed.emitted.size(), 1U);
    EXPECT_TRUE(std::dynamic_pointer_cast<Joker>(armed.emitted[0]));
    EXPECT_EQ(armed.appliedBoosters, 1);
}

// A press stores its emitter in MoveSlot and the release compares its own cell with it. While a
// slot is stored, another press is ignored, so releasing over the second emitter does not match
// the first: nothing is launched and the slot is cleared.
TEST(TurnInput, ALaunchNeedsAPressAndAReleaseOnTheSameFreeEmitter) {
    BoardTurn turn(Open);
    turn.Press(0, 3);
    turn.Run(1);
    EXPECT_EQ(turn.game->MoveSlot.get(), &turn.board->At(0, 3));
    turn.Press(1, 3);
    turn.Run(1);
    EXPECT_EQ(turn.game->MoveSlot.get(), &turn.board->At(0, 3)) << "a second press changes nothing";
    EXPECT_EQ(turn.preparedEmits.size(), 1U);
    turn.Release(1, 3);
    turn.Run(1);
    EXPECT_TRUE(turn.launches.empty());
    EXPECT_FALSE(turn.game->MoveSlot);
    EXPECT_GE(turn.cancelledEmits, 1);

    // Presses on a piece touch it; outside the board, on a plain cell or a piece nothing is armed.
    turn.Tap(0, 0);
    // Open is 3 cells wide and 4 high, so (5, 9) lies outside it. (1, 1) is an empty cell, which
    // leaves the red at (0, 0) as the one piece touched.
    turn.Tap(5, 9);
    turn.Tap(1, 1);
    turn.Run(1);
    EXPECT_EQ(turn.touched.size(), 1U);
    EXPECT_TRUE(turn.launches.empty());
}

// The lock is taken between press and release. If the refused release left MoveSlot set, the next
// press would count as a second press and be ignored, and the tap on (2, 3) below could not
// launch.
TEST(TurnInput, AReleaseRefusedWhileTheInterfaceIsLockedStillDisarmsTheEmitter) {
    BoardTurn turn(Open);
    turn.Press(0, 3);
    turn.game->LockUI();
    turn.Release(0, 3);
    turn.Run(1);
    EXPECT_TRUE(turn.launches.empty());
    EXPECT_FALSE(turn.game->MoveSlot);
    turn.game->ReleaseUI();
    turn.Tap(2, 3);
    turn.Run(1);
    ASSERT_EQ(turn.launches.size(), 1U);
    EXPECT_EQ(turn.launches[0].get(), &turn.board->At(2, 3));
}

TEST(TurnInput, InputIsRefusedUntilTheBoardAllowsIt) {
    struct Case {
        const char* label;
        std::function<void(Game&)> set;
    };
    // Each entry breaks one condition on a fresh board, so a refusal can be traced to it.
    // Animate(false) does put an animation under way; its argument does not switch it off.
    const Case cases[] = {
        {"not started", [](Game& g) { g.Started = false; }},
        {"finished", [](Game& g) { g.Finished = true; }},
        {"no moves left", [](Game& g) { g.Moves = 0; }},
        {"the bot plays", [](Game& g) { g.BotEnabled = true; }},
        {"an animation runs", [](Game& g) { g.Animate(false); }},
        {"a launch is under way", [](Game& g) { g.ElementEmitted = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        BoardTurn turn(Open);
        c.set(*turn.game);
        turn.Tap(0, 3);
        turn.Run(1);
        EXPECT_TRUE(turn.launches.empty());
        // No emit was even prepared, so the refusal comes at the press and not at the release.
        EXPECT_TRUE(turn.preparedEmits.empty());
    }
}

// The launch takes the last move inside the tap, before any frame runs. The next press therefore
// already sees 0 moves and is turned away on the spot.
TEST(TurnInput, WithOneMoveLeftTheLaunchTakesItAndAFurtherPressIsRefusedAtOnce) {
    BoardTurn turn(Open);
    turn.game->Moves = 1;
    turn.Tap(0, 3);
    EXPECT_EQ(turn.game->Moves, 0);
    turn.Press(1, 3);
    EXPECT_FALSE(turn.game->MoveSlot);
    // Moves never go below 0.
    turn.Signal<MoveMadeStartSignal>().Fire(Render::Vector2{});
    EXPECT_EQ(turn.game->Moves, 0);
    // The signal fired by hand still counts as a made move, 1 + 1 = 2, although Moves had nothing
    // left to give.
    EXPECT_EQ(turn.game->MadeMoves, 2);
}

// Pausing and unpausing the tutorial happen at once on press and release, but the input itself is
// held back for 0.025 s. A frame is 0.01 s, so two frames are too few and the third, at 0.03 s,
// lets the press through.
TEST(TurnInput, DuringAMoveTutorialInputWaitsAMomentAndOnlyItsCellsAreTaken) {
    BoardTurn turn(Open);
    turn.game->LevelData = std::make_shared<Level>();
    TutorialData tutorial;
    // Move 1 is the one about to be made on a fresh board, where MadeMoves is still 0.
    tutorial.Move = 1;
    tutorial.Options.emplace();
    tutorial.Options->ActiveSlots = std::vector<Render::Vector2Int>{{2, 3}};
    turn.game->LevelData->Tutorials.push_back(tutorial);

    turn.Press(2, 3);
    EXPECT_TRUE(turn.game->TutorialPaused);
    EXPECT_EQ(turn.pauses, 1);
    turn.Run(2);
    EXPECT_FALSE(turn.game->MoveSlot) << "0.02 s in";
    turn.Run(1);
    EXPECT_EQ(turn.game->MoveSlot.get(), &turn.board->At(2, 3)) << "0.025 s in";
    turn.Release(2, 3);
    EXPECT_FALSE(turn.game->TutorialPaused);
    EXPECT_EQ(turn.unpauses, 1);
    // The release waits just as the press did, so the launch is looked for three frames later.
    turn.Run(3);
    EXPECT_EQ(turn.launches.size(), 1U);
}

// The same tutorial, pressed on an emitter that is not in ActiveSlots. Three frames outlast the
// input delay, so an empty MoveSlot here means a refusal and not a press still waiting.
TEST(TurnInput, DuringAMoveTutorialACellOutsideItsCellsIsRefusedAndHoldingItPausesNothing) {
    BoardTurn other(Open);
    other.game->LevelData = std::make_shared<Level>();
    TutorialData tutorial;
    tutorial.Move = 1;
    tutorial.Options.emplace();
    tutorial.Options->ActiveSlots = std::vector<Render::Vector2Int>{{2, 3}};
    other.game->LevelData->Tutorials.push_back(tutorial);
    other.Press(0, 3);
    other.Run(3);
    EXPECT_FALSE(other.game->MoveSlot);
    EXPECT_EQ(other.pauses, 0);
}

// The booster tutorial names a single cell, (1, 3). Another emitter is neither armed nor pauses
// anything, while the named one pauses on press, unpauses on release and launches after the same
// short wait as in a move tutorial.
TEST(TurnInput, ABoosterTutorialPausesItsHintsWhileItsCellIsHeldAndRefusesTheOthers) {
    BoardTurn turn(Open);
    turn.boosterTutorials->active = true;
    turn.boosterTutorials->cell = {1, 3};
    turn.Press(0, 3);
    turn.Run(3);
    EXPECT_FALSE(turn.game->MoveSlot);
    EXPECT_EQ(turn.pauses, 0);
    turn.Release(0, 3);
    turn.Press(1, 3);
    EXPECT_EQ(turn.pauses, 1);
    turn.Run(3);
    turn.Release(1, 3);
    EXPECT_EQ(turn.unpauses, 1);
    turn.Run(3);
    EXPECT_EQ(turn.launches.size(), 1U);
}

// The lock is taken by hand, as a launch would have left it. In an ordinary move the praise
// releases it; once the level is finished there is no praise, so the board stays locked and no new
// iteration begins.
TEST(TurnMoveEnd, ADecidedLevelShowsNoPraiseAndKeepsTheMovesLock) {
    BoardTurn turn(Open);
    turn.game->LockUI();
    turn.game->Finished = true;
    turn.Signal<MoveFinishSignal>().Fire();
    turn.Run(2);
    EXPECT_EQ(turn.hypeMessages, 0);
    EXPECT_TRUE(turn.game->UILockedNow());
    EXPECT_EQ(turn.iterations, 0);
}

// With none of the obstacle flags set there is nothing to wait for, so the finish comes inside
// Fire() and no frame is run before the check. With an animation running, the same signal has no
// result even after 30 frames.
TEST(TurnMechanics, WithoutObstaclesTheMoveEndsInTheSameFrame) {
    BoardTurn turn(Open);
    turn.Signal<ProcessFieldMechanicsSignal>().Fire();
    EXPECT_EQ(turn.moveFinishes, 1);
    // Only on a board at rest.
    turn.game->Animate(false);
    turn.Signal<ProcessFieldMechanicsSignal>().Fire();
    turn.Run(30);
    EXPECT_EQ(turn.moveFinishes, 1);
}

// The flags below switch the steps on. Pads run inside Fire(), strips follow after about 0.25 s,
// and the later steps are checked together once a full second has passed.
TEST(TurnMechanics, TheObstacleStepsRunInOrderEachAfterItsWait) {
    BoardTurn turn({"* Z .", ". . r"});
    auto& g = *turn.game;
    g.ContainsPadMechanics = g.ContainsStripMechanics = g.ContainsPlagueMechanics = true;
    g.ContainsIcebergMechanics = g.ContainsChestsMechanics = true;
    g.SpawnMark = true;
    std::vector<std::string> order;
    // The returned handler accepts any arguments, so one helper fits signals of different shapes.
    // It copies name, which would otherwise dangle once record returns, and refers to order, which
    // outlives it.
    auto record = [&](const char* name) { return [&order, name](auto&&...) { order.emplace_back(name); }; };
    // The steps that answer with a finish signal answer before their request returns.
    turn.listeners.Add(turn.Signal<CheckPadsSignal>().Subscribe(record("pads")));
    turn.listeners.Add(turn.Signal<CheckStripsSignal>().Subscribe(record("strips")));
    // The answer arrives while the request is still being fired. The sequencer must therefore be
    // listening for the finish before it asks, or it would miss the answer and stop here.
    turn.listeners.Add(turn.Signal<SpreadPlagueSignal>().Subscribe([&] {
        order.emplace_back("plague");
        turn.Signal<PalgueSpreadingFinishSignal>().Fire();
    }));
    turn.listeners.Add(turn.Signal<SpawnIcebergsSignal>().Subscribe([&] {
        order.emplace_back("icebergs");
        turn.Signal<IcebergSpawnFinishSignal>().Fire();
    }));
    turn.listeners.Add(turn.Signal<SwitchChestsSignal>().Subscribe([&] {
        order.emplace_back("chests");
        turn.Signal<ChestsSwitchFinishSignal>().Fire();
    }));
    turn.listeners.Add(turn.Signal<SpawnMarkSignal>().Subscribe(record("marks")));
    turn.listeners.Add(turn.Signal<MoveFinishSignal>().Subscribe(record("finish")));

    turn.Signal<ProcessFieldMechanicsSignal>().Fire();
    EXPECT_EQ(order, Rows{"pads"});
    // At 0.01 s a frame, 24 frames stop just short of the wait and two more pass it.
    turn.Run(24);
    EXPECT_EQ(order, Rows{"pads"}) << "0.24 s";
    turn.Run(2);
    EXPECT_EQ(order, (Rows{"pads", "strips"}));
    turn.Run(100);
    EXPECT_EQ(order, (Rows{"pads", "strips", "plague", "icebergs", "chests", "marks", "finish"}));
    EXPECT_TRUE(g.PlagueSpread);

    // The plague spreads once a move.
    order.clear();
    turn.Signal<ProcessFieldMechanicsSignal>().Fire();
    turn.Run(100);
    // PlagueSpread is still set from the first pass and leaves the plague out. The marks come
    // again without SpawnMark being set a second time.
    EXPECT_EQ(order, (Rows{"pads", "strips", "icebergs", "chests", "marks", "finish"}));
}

// Three passes are needed. In the first, the escorts move and the board falls again. In the second
// they stay, and the destroyer step runs and sends the board through the fall once more. In the
// third the escorts stay and the destroyers have had their turn, so the move finishes.
TEST(TurnMechanics, AnEscortOrDestroyerStepThatMovedSendsTheMoveThroughTheFallAgain) {
    BoardTurn turn(Open);
    auto& g = *turn.game;
    g.ContainsEscortMechanics = g.ContainsDestroyerMechanics = true;
    int escortSteps = 0, destroyerSteps = 0;
    turn.listeners.Add(turn.Signal<FallEscortsSignal>().Subscribe([&] {
        // The first escort step moves a train.
        if (++escortSteps == 1) turn.game->EscortsMoved = true;
        // The finish is fired on every escort step, moved or not, since the sequencer waits for it
        // before going on.
        turn.Signal<EscortsFallingFinishSignal>().Fire();
    }));
    turn.listeners.Add(turn.Signal<FallDestroyersSignal>().Subscribe([&] {
        ++destroyerSteps;
        turn.Signal<DestroyersFallingFinishSignal>().Fire();
    }));
    turn.Signal<ProcessFieldMechanicsSignal>().Fire();
    turn.Settle();
    EXPECT_EQ(escortSteps, 3) << "the escort refall, then the destroyer refall";
    EXPECT_EQ(destroyerSteps, 1) << "once a move";
    EXPECT_EQ(turn.mechanics, 3);
    EXPECT_EQ(turn.moveFinishes, 1);
}

// After 0.03 s no lock has ended. By 0.08 s both locks of 0.05 s have, and they share a single
// request, while the 0.5 s lock still holds its cell.
TEST(TurnTicks, AnEndedFallLockAsksForOneIterationOnceTheLevelHasStarted) {
    BoardTurn turn(Open);
    turn.board->At(0, 1).LockFall(0.05f);
    turn.board->At(1, 1).LockFall(0.05f);
    turn.board->At(2, 1).LockFall(0.5f);
    turn.Run(3);
    EXPECT_EQ(turn.iterationRequests, 0);
    turn.Run(5);
    EXPECT_EQ(turn.iterationRequests, 1) << "two locks ended in one frame";
    EXPECT_TRUE(turn.board->At(2, 1).LockedForFall());
}

TEST(TurnTicks, FallLocksStandStillBeforeTheLevelStarts) {
    BoardTurn waiting(Open);
    waiting.game->Started = false;
    waiting.board->At(0, 1).LockFall(0.05f);
    // Ten frames are 0.1 s, twice the lock's length, so a timer that ran before the start would
    // have ended it.
    waiting.Run(10);
    EXPECT_TRUE(waiting.board->At(0, 1).LockedForFall());
    EXPECT_EQ(waiting.iterationRequests, 0);
}

}  // namespace
}  // namespace Tidewell::Game::Testing
