#pragma once
// An exact decimal amount of money: a whole number of millionths. Prices are parsed from and written as
// invariant text, never through binary floats.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace IAP {

class Decimal {
public:
    static constexpr std::int64_t Scale = 1'000'000;

    constexpr Decimal() = default;
    static constexpr Decimal FromMicros(std::int64_t micros) {
        Decimal d;
        d._micros = micros;
        return d;
    }
    static constexpr Decimal FromUnits(std::int64_t units) { return FromMicros(units * Scale); }
    // "4.99", "-0.5", "12": at most six digits after the point, no exponent, no spaces.
    static std::optional<Decimal> Parse(std::string_view text);
    // A store's formatted price ("$4.99", "4,99 EUR", "1.234,56", ".99"): only digits and the separators
    // "." and "," count, and the last separator is the decimal point (the others group thousands). None
    // when no digit is left or the amount does not fit.
    static std::optional<Decimal> ParsePriceText(std::string_view text);

    constexpr std::int64_t Micros() const { return _micros; }
    // Invariant text with at least one digit after the point and no trailing zeros beyond it: "4.99", "1.0".
    std::string ToString() const;
    // Exactly `digits` (0 to 6) digits after the point, rounded half away from zero: "4.99", "5".
    std::string ToFixed(int digits) const;
    // The amount times numerator / denominator (denominator above 0), rounded half away from zero to the
    // millionth: Scaled(64, 10) is times 6.4.
    Decimal Scaled(std::int64_t numerator, std::int64_t denominator) const;
    // For reports that take a binary float (never for arithmetic on money).
    float ToFloat() const { return static_cast<float>(static_cast<double>(_micros) / Scale); }

    friend constexpr auto operator<=>(Decimal, Decimal) = default;
    friend constexpr Decimal operator+(Decimal a, Decimal b) { return FromMicros(a._micros + b._micros); }
    friend constexpr Decimal operator-(Decimal a, Decimal b) { return FromMicros(a._micros - b._micros); }

private:
    std::int64_t _micros = 0;
};

}  // namespace IAP
