#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/board/MotionFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using D = ElementDirection;
using Rows = std::vector<std::string>;

// Escort steps as the obstacle sequence runs them: one more after every step that moved a train, each
// after the step before has finished and its removals are over. Answers how many steps ran.
int RunEscortSteps(BoardMotion& m, int most = 20) {
    for (int step = 1; step <= most; ++step) {
        m.game->EscortsMoved = false;
        const int finishes = m.escortFinishes;
        m.Signal<FallEscortsSignal>().Fire();
        for (int frame = 0; frame < 300 && m.escortFinishes == finishes; ++frame) m.Step();
        EXPECT_EQ(m.escortFinishes, finishes + 1) << "each step finishes once";
        m.Run(10);
        if (!m.game->EscortsMoved) return step;
    }
    ADD_FAILURE() << "the trains never came to rest";
    return most;
}

TEST(EscortTrains, ATrainLeavesTheBoardHeadFirstWithEveryCarItsEmitterReleases) {
    BoardMotion m({"{2>=<>E1> =<>. =<>. =<>. =<>. @."});
    const auto head = m.board->Element(0, 0);
    const auto& emitter = m.board->At(0, 0);
    RunEscortSteps(m);
    EXPECT_EQ(m.Pieces(), (Rows{". . . . . ."}));
    EXPECT_EQ(emitter.EscortCount, 2);
    ASSERT_EQ(m.emitted.size(), 2u);
    for (const auto& car : m.emitted) {
        EXPECT_NE(std::dynamic_pointer_cast<EscortDummy>(car), nullptr);
        EXPECT_EQ(car->GetDirection(), D::Right) << "cars face the emitter's launch direction";
    }
    ASSERT_EQ(m.removals.size(), 3u);
    EXPECT_EQ(m.removals.front().element, head) << "the head is collected at the end of its route, facing out";
    for (const auto& removal : m.removals) EXPECT_TRUE(removal.options.Disappear);
    // The cars went out through the ghost cell, starting to disappear as they entered it.
    EXPECT_EQ(m.disappearing, (std::vector<std::shared_ptr<IElement>>{m.emitted[0], m.emitted[1]}));
    EXPECT_EQ(m.board->At(5, 0).FallId, m.falls.size()) << "every move is numbered, the last car's last";
    m.ExpectAtRest();
}

TEST(EscortTrains, ATrainFollowsTheBendsOfItsRoute) {
    BoardMotion m({
        "# =v>. =<>. @.",
        "# =^v. # #",
        "# {0^=v^E1^ # #",
    });
    const auto head = m.board->Element(1, 0);
    RunEscortSteps(m);
    using Turn = std::pair<std::shared_ptr<IElement>, D>;
    EXPECT_EQ(m.redirects, (std::vector<Turn>{{head, D::Right}}));
    ASSERT_EQ(m.removals.size(), 1u) << "collected facing out of the route's last cell";
    EXPECT_EQ(m.removals.front().element, head);
    EXPECT_EQ(m.Pieces(), (Rows{"# . . .", "# . # #", "# . # #"}));
}

TEST(EscortTrains, AnEmitterWhoseFirstRouteDirectionLeadsNowhereIsFollowedTheOtherWay) {
    BoardMotion m({". . . .", "{0>=^>. =<>E1> =<>. @."});
    RunEscortSteps(m);
    EXPECT_FALSE(m.falls.empty()) << "the head further along the route was found";
    EXPECT_EQ(m.Pieces(), (Rows{". . . .", ". . . ."}));
}

TEST(EscortTrains, CarsWaitForAFreeEmitterAndNoMoreThanItsTotalAreReleased) {
    BoardMotion m({"{3>=<>E1> =<>r =<>. =<>. @."});
    const auto& emitter = m.board->At(0, 0);
    EXPECT_EQ(RunEscortSteps(m), 1);
    EXPECT_TRUE(m.emitted.empty()) << "the head cannot leave the emitter";
    EXPECT_EQ(emitter.EscortCount, 0);

    m.board->At(1, 0).SetElement(nullptr);
    RunEscortSteps(m);
    RunEscortSteps(m);
    EXPECT_EQ(emitter.EscortCount, 3);
    EXPECT_EQ(m.emitted.size(), 3u);
    EXPECT_EQ(m.Pieces(), (Rows{". . . . ."}));
    m.ExpectAtRest();
}

TEST(EscortTrains, AStepWhoseTrainsAreAllBlockedOnlyFinishesOnePhysicsStepLater) {
    // The first head waits behind the second train's car; the second head behind a chip.
    BoardMotion m({"{0>=<>E1> =<>Y1> =<>E1> =<>r =<>. @."});
    m.Signal<FallEscortsSignal>().Fire();
    EXPECT_EQ(m.escortFinishes, 0);
    m.Run(3);
    EXPECT_EQ(m.escortFinishes, 1);
    EXPECT_FALSE(m.game->EscortsMoved);
    EXPECT_TRUE(m.falls.empty());
    EXPECT_EQ(m.Pieces(), (Rows{"E> Y> E> r . ."}));
}

TEST(EscortTrains, AStepDoesNothingWhileAnEscortMoveIsUnderWay) {
    BoardMotion m({"{0>=<>E1> =<>. @."});
    m.game->FallingEscorts = 1;
    m.Signal<FallEscortsSignal>().Fire();
    m.Run(10);
    EXPECT_TRUE(m.falls.empty());
    EXPECT_EQ(m.escortFinishes, 0);
}

// Once the head has left, its cars still leave the board, the ones still in the emitter too.
TEST(EscortTrains, CarsLeftBehindByTheirHeadStillLeaveTheBoard) {
    BoardMotion m({"{1>=<>Y1> =<>. =<>. @."});
    RunEscortSteps(m);
    EXPECT_EQ(m.Pieces(), (Rows{". . . ."}));
    EXPECT_EQ(m.board->At(0, 0).EscortCount, 1);
    EXPECT_EQ(m.removals.size(), 2u);
    m.ExpectAtRest();
}

}  // namespace
}  // namespace Tidewell::Game::Testing
