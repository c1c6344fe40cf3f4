#pragma once
// Reading the time service's reply: a date and time, with or without a zone offset.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tidewell::MobileServices {

// Whole seconds since 1970-01-01 00:00:00 UTC for
//   ISO 8601:  "2026-12-27", "2026-12-27T13:45", "2026-12-27T13:45:10", "2026-12-27 13:45:10.123",
//              each time optionally followed by "Z", "+02:00", "+0200" or "+02";
//   RFC 1123:  "Sun, 27 Dec 2026 13:45:10 GMT" (weekday optional but checked; zone GMT, UT, UTC, Z or "+0200").
// A text without a zone is taken in the device's local time zone (TZ). Fractions of a second are dropped.
// Blanks around the text are ignored; anything else gives nullopt.
std::optional<std::int64_t> ParseServerTime(std::string_view text) noexcept;

}  // namespace Tidewell::MobileServices
