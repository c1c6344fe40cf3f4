#pragma once
// What a board element is doing right now; only Idle elements take part in moves, matches and removals.
namespace Tidewell::Game {

enum class ElementState { Idle = 0, Removed = 1, Moving = 2, Custom = 3, Catched = 4 };

}  // namespace Tidewell::Game
