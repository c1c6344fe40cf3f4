#pragma once
// The colours of the board's pieces.
namespace Tidewell::Game {

enum class ElementColor { Purple = 0, Blue = 1, Red = 2, Yellow = 3, Green = 4, Orange = 5, Cyan = 6 };

}  // namespace Tidewell::Game
