#pragma once
// The bonus pieces; a value converts to the booster of the same number.
namespace Tidewell::Game {

enum class BonusElementType { Police = 0, Bomb = 1, Joker = 2 };

}  // namespace Tidewell::Game
