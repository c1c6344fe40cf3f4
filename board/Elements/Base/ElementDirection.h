#pragma once
// The four directions a piece moves in on the board, and None for pieces that never move by themselves.
namespace Tidewell::Game {

enum class ElementDirection { Down = 0, Left = 1, Up = 2, Right = 3, None = 4 };

}  // namespace Tidewell::Game
