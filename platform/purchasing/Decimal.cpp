/*
 * Turns price text into whole millionths and back with integer arithmetic. Parse is the strict
 * reader; ParsePriceText reduces a formatted price to digits and one point and hands it to Parse,
 * so the limit of six decimals holds for both. Text goes out through ToFixed, which rounds, and
 * ToString trims the zeros from its six-digit result.
 */
#include "platform/purchasing/Decimal.h"

#include <cstdlib>
#include <limits>
#include <string>

namespace IAP {

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    // A point needs a digit after it: "5." is refused, while ".5" reads as 500000 millionths.
    if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
    if (fraction.size() > 6) return std::nullopt;
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / Scale / 10;
    std::int64_t units = 0;
    for (char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        if (units > limit) return std::nullopt;
        units = units * 10 + (c - '0');
    }
    std::int64_t micros = 0;
    // Each digit is worth a tenth of the one before it: the fraction of "4.99" adds 9 * 100000 and
    // 9 * 10000, which makes 990000.
    std::int64_t place = Scale / 10;
    for (char c : fraction) {
        if (c < '0' || c > '9') return std::nullopt;
        micros += (c - '0') * place;
        place /= 10;
    }
    const std::int64_t total = units * Scale + micros;
    return FromMicros(negative ? -total : total);
}

std::optional<Decimal> Decimal::ParsePriceText(std::string_view text) {
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') kept.push_back(c);
    const auto last = kept.find_last_of(".,");
    std::string whole;
    std::string fraction;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i] == '.' || kept[i] == ',') continue;
        (last != std::string::npos && i > last ? fraction : whole).push_back(kept[i]);
    }
    if (whole.empty() && fraction.empty()) return std::nullopt;
    // Parse refuses a trailing point, so one is added only when digits follow it: "1.234,56"
    // becomes "1234.56".
    return Parse(fraction.empty() ? whole : whole + "." + fraction);
}

std::string Decimal::ToFixed(int digits) const {
    if (digits < 0) digits = 0;
    if (digits > 6) digits = 6;
    std::int64_t step = 1;
    for (int i = digits; i < 6; ++i) step *= 10;
    const bool negative = _micros < 0;
    // Magnitude as unsigned so the smallest value does not overflow.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(_micros) : static_cast<std::uint64_t>(_micros);
    const auto ustep = static_cast<std::uint64_t>(step);
    // Adding half a step before cutting rounds the magnitude: 4.995 to two digits is 4995000 +
    // 5000, cut to 5000000, hence "5.00".
    magnitude = (magnitude + ustep / 2) / ustep * ustep;
    const std::uint64_t units = magnitude / Scale;
    // Adding Scale keeps the leading zeros: 50000 becomes "1050000", and the two characters after
    // the 1 are "05".
    std::string fraction = std::to_string(magnitude % Scale + Scale).substr(1, static_cast<std::size_t>(digits));
    // A negative amount that rounds to zero loses its sign: -0.004 to two digits is "0.00".
    std::string text = (negative && magnitude != 0 ? "-" : "") + std::to_string(units);
    if (digits > 0) text += "." + fraction;
    return text;
}

Decimal Decimal::Scaled(std::int64_t numerator, std::int64_t denominator) const {
    const std::int64_t product = _micros * numerator;
    std::int64_t quotient = product / denominator;
    const std::int64_t remainder = product % denominator;
    // The sign comes from the product because the quotient may be 0: -0.000001 times 5 / 10 leaves
    // quotient 0 and remainder -5, and rounds to -0.000001.
    if (2 * (remainder < 0 ? -remainder : remainder) >= denominator) quotient += product < 0 ? -1 : 1;
    return FromMicros(quotient);
}

std::string Decimal::ToString() const {
    std::string text = ToFixed(6);
    while (text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
    return text;
}

}  // namespace IAP
