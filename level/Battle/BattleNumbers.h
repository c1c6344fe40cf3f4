#pragma once
// The number forms of the battle's panels, and the one fraction rule of their bars.
#include <string>

namespace Tidewell::Game::BattleNumbers {

// Rounded to a whole number, halves away from zero ("F0").
std::string Whole(float value);
// Two decimals ("F2").
std::string TwoDecimals(float value);
// At most two decimals, trailing zeros dropped ("#0.##").
std::string UpToTwoDecimals(float value);
// Truncated toward zero, as a decimal integer.
std::string Truncated(float value);
// done / total clamped to [0, 1]. A bar over nothing is full once anything (or nothing) is done, so a
// zero or negative total never gives NaN or infinity.
float Fraction(float done, float total);

}  // namespace Tidewell::Game::BattleNumbers
