#pragma once
// The board's own rows of the game scene: its queries, the signals its commands hand to the views, and every
// signal whose commands are all the board's, each signal's commands in their order. Rows that mix in other
// layers' commands (the level's set-up, the tick, the main iteration, the move's start) stay with the
// scene's installer; a test that plays a board without the scene binds these and adds what it needs.
namespace Inject {
class Container;
}

namespace Tidewell::Game {

struct BoardInstaller {
    static void Install(Inject::Container& c);
    // A piece's removal, routed by its kind; a piece two guards approve runs both commands, in this order.
    static void BindPieceRemovals(Inject::Container& c);
};

}  // namespace Tidewell::Game
