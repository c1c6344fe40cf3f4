/*
 * Turns battle values into short panel text without a stray minus sign on zero, and progress into
 * a bar fraction.
 */
#include "level/Battle/BattleNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tidewell::Game::BattleNumbers {

namespace {
// Small negatives such as -0.3 round to a negative zero, which would print its sign.
std::string NoNegativeZero(std::string text) { return text == "-0" ? "0" : text; }
}  // namespace

// Rounding comes first because the formatter sends exact halves to the even digit: 2.5 would print
// as 2, not 3.
std::string Whole(float value) { return NoNegativeZero(fmt::format("{:.0f}", std::round(value))); }

std::string TwoDecimals(float value) {
    std::string text = fmt::format("{:.2f}", value);
    return text == "-0.00" ? "0.00" : text;
}

std::string UpToTwoDecimals(float value) {
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    // 2.00 has become "2." by now.
    if (text.back() == '.') text.pop_back();
    return NoNegativeZero(text);
}

std::string Truncated(float value) {
    // Converting NaN or infinity to an integer is undefined.
    if (!std::isfinite(value)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

float Fraction(float done, float total) {
    if (!(total > 0)) return 1;
    const float fraction = done / total;
    // A quotient that overflows counts as full; NaN or negative infinity counts as empty.
    if (!std::isfinite(fraction)) return fraction > 0 ? 1.0f : 0.0f;
    return std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace Tidewell::Game::BattleNumbers
