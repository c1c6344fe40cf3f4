/*
 * Checks that firing the move-finish signal on a board with no free emitter locks the interface
 * and shows the notice at once, then ends the level after a delay. The fixture is stepped by hand,
 * so delays are counted in frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/board/MotionFixture.h"

namespace Tidewell::Game::Testing {
namespace {

TEST(EmitterAvailability, TheLevelIsLostAtOnceWhenNoEmitterIsFree) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        bool lost;
    };
    const Case cases[] = {
        {"one free emitter among occupied ones", {"*r *. *b"}, false},
        {"a free emitter launching another way", {"*r *<. ."}, false},
        {"every emitter occupied", {"*r *b .", ". . ."}, true},
        {"empty cells and no free emitter", {"*r # *b", "# . #"}, true},
        {"a board without any emitter", {"r . b"}, true},
        {"a board without cells", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardMotion m(c.board);
        m.Signal<MoveFinishSignal>().Fire();
        EXPECT_EQ(m.game->UILockedNow(), c.lost) << "the interface locks at once";
        EXPECT_EQ(m.noMoves, c.lost ? 1 : 0) << "and the notice shows";
        m.Run(140);
        EXPECT_EQ(m.instantFinishes, 0);
        // The 140 frames before and these 11 make 151, just past the 1.5 s mark at 0.01 s a frame.
        m.Run(11);
        EXPECT_EQ(m.instantFinishes, c.lost ? 1 : 0) << "1.5 s later the level is lost";
        m.Run(300);
        EXPECT_EQ(m.instantFinishes, c.lost ? 1 : 0);
        EXPECT_EQ(m.game->UILockedNow(), c.lost) << "for good";
    }
}

TEST(EmitterAvailability, TheNoticeWaitsOutAPause) {
    BoardMotion m({"*r"});
    m.Signal<MoveFinishSignal>().Fire();
    m.Run(100);
    // At time scale 0 the 500 frames add nothing to the delay: 100 before and 49 after make 149,
    // still short, and two more reach 151.
    Engine::Time::SetTimeScale(0);
    m.Run(500);
    EXPECT_EQ(m.instantFinishes, 0);
    Engine::Time::SetTimeScale(1);
    m.Run(49);
    EXPECT_EQ(m.instantFinishes, 0);
    m.Run(2);
    EXPECT_EQ(m.instantFinishes, 1);
}

}  // namespace
}  // namespace Tidewell::Game::Testing
