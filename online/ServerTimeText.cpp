/*
 * Turns a date text into Unix seconds in two stages. A parser chosen from the text's first
 * characters fills a Fields value through a Cursor, checking little more than shape; ToUnixSeconds
 * then checks ranges and the calendar and applies the offset or the device's zone. A month of 13
 * therefore passes the parser and fails in the second stage. A failure in either stage ends as
 * nullopt.
 */
#include "online/ServerTimeText.h"

#include <array>
#include <chrono>
#include <ctime>

namespace Tidewell::MobileServices {

namespace {

// Parts a text leaves out keep these defaults, so a bare date means midnight. Values are unchecked
// until ToUnixSeconds.
struct Fields {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    std::optional<int> WeekDay;        // 0 = Sunday, when the text names one
    std::optional<int> OffsetMinutes;  // east of UTC; absent = local time
};

constexpr std::array<std::string_view, 12> MonthNames{"jan", "feb", "mar", "apr", "may", "jun",
                                                      "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr std::array<std::string_view, 7> DayNames{"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
// 840 minutes: "+14:00" is accepted, "+14:01" is not.
constexpr int LargestOffsetMinutes = 14 * 60;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Reads the text from left to right; every step either consumes what it expects or leaves the text alone.
class Cursor {
public:
    explicit Cursor(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _pos == _text.size(); }
    // The '\0' at the end matches no digit, letter or blank, so loops built on Peek stop there
    // without their own bounds check.
    char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }

    bool Take(char c) {
        if (Peek() != c) return false;
        ++_pos;
        return true;
    }

    // Exactly `count` digits.
    bool Number(int count, int& value) {
        // _pos never passes the end, so the subtraction cannot wrap. On failure both the position
        // and `value` stay as they were.
        if (_text.size() - _pos < static_cast<std::size_t>(count)) return false;
        int result = 0;
        for (int i = 0; i < count; ++i) {
            const char c = _text[_pos + static_cast<std::size_t>(i)];
            if (!IsDigit(c)) return false;
            result = result * 10 + (c - '0');
        }
        _pos += static_cast<std::size_t>(count);
        value = result;
        return true;
    }

    // Between `least` and `most` digits.
    bool Number(int least, int most, int& value) {
        int count = 0;
        // Takes as many digits as allowed: with limits 1 and 2, "7 " gives 7, while "123" gives 12
        // and leaves the 3 for the next step to reject.
        while (count < most && _pos + static_cast<std::size_t>(count) < _text.size() &&
               IsDigit(_text[_pos + static_cast<std::size_t>(count)]))
            ++count;
        return count >= least && Number(count, value);
    }

    bool SkipDigits() {
        const std::size_t start = _pos;
        while (IsDigit(Peek())) ++_pos;
        return _pos > start;
    }

    bool SkipBlanks() {
        const std::size_t start = _pos;
        while (Peek() == ' ' || Peek() == '\t') ++_pos;
        return _pos > start;
    }

    // A run of letters, lower-cased into `word` (at most its capacity; longer runs fail).
    bool Word(std::array<char, 4>& word, std::size_t& length) {
        length = 0;
        while (Lower(Peek()) >= 'a' && Lower(Peek()) <= 'z') {
            // A fifth letter fails the run with four already consumed, so callers must give up
            // rather than try another reading. "Sept" fits, but is then refused because it is not
            // in MonthNames.
            if (length == word.size()) return false;
            word[length++] = Lower(_text[_pos++]);
        }
        return length > 0;
    }

private:
    std::string_view _text;
    std::size_t _pos = 0;
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// "+02:00", "+0200" or "+02".
bool NumericOffset(Cursor& in, int& minutes) {
    // "-0330" gives -(3 * 60 + 30) = -210. After a colon the two minute digits are required;
    // without one they may be missing.
    int sign = 0;
    if (in.Take('+')) sign = 1;
    else if (in.Take('-')) sign = -1;
    else return false;
    int hours = 0;
    int mins = 0;
    if (!in.Number(2, hours)) return false;
    if (in.Take(':')) {
        if (!in.Number(2, mins)) return false;
    } else if (IsDigit(in.Peek())) {
        if (!in.Number(2, mins)) return false;
    }
    // Needed besides the total's limit: "+0099" would otherwise pass as 99 minutes.
    if (mins > 59) return false;
    minutes = sign * (hours * 60 + mins);
    return minutes >= -LargestOffsetMinutes && minutes <= LargestOffsetMinutes;
}

// "HH:MM" with optional ":SS" and, after seconds, an optional fraction.
bool Clock(Cursor& in, Fields& out) {
    // Only digits and separators are checked, so "25:99" passes here and ToUnixSeconds refuses it.
    // A fraction needs at least one digit and is read only after seconds; otherwise its dot is
    // left over and the caller fails.
    if (!in.Number(2, out.Hour) || !in.Take(':') || !in.Number(2, out.Minute)) return false;
    if (in.Take(':')) {
        if (!in.Number(2, out.Second)) return false;
        if (in.Take('.') && !in.SkipDigits()) return false;
    }
    return true;
}

bool Iso8601(std::string_view text, Fields& out) {
    Cursor in(text);
    if (!in.Number(4, out.Year) || !in.Take('-') || !in.Number(2, out.Month) || !in.Take('-') || !in.Number(2, out.Day))
        return false;
    // A date alone has no offset, so it becomes midnight in the device's zone, not in UTC.
    if (in.AtEnd()) return true;
    if (!in.Take('T') && !in.Take('t') && !in.Take(' ')) return false;
    if (!Clock(in, out)) return false;
    if (in.AtEnd()) return true;
    if (in.Take('Z') || in.Take('z')) {
        out.OffsetMinutes = 0;
    } else {
        int minutes = 0;
        // The offset must follow the time directly; a blank before it fails.
        if (!NumericOffset(in, minutes)) return false;
        out.OffsetMinutes = minutes;
    }
    return in.AtEnd();
}

template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view word) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == word) return static_cast<int>(i);
    return std::nullopt;
}

bool Rfc1123(std::string_view text, Fields& out) {
    Cursor in(text);
    std::array<char, 4> word{};
    std::size_t length = 0;
    // A leading digit means the weekday was left out. When present it must be a known three-letter
    // name followed by a comma; whether it fits the date is checked in ToUnixSeconds.
    if (!IsDigit(in.Peek())) {
        if (!in.Word(word, length)) return false;
        out.WeekDay = IndexOf(DayNames, std::string_view(word.data(), length));
        if (!out.WeekDay || !in.Take(',')) return false;
        in.SkipBlanks();
    }
    if (!in.Number(1, 2, out.Day) || !in.SkipBlanks()) return false;
    if (!in.Word(word, length)) return false;
    // The buffer is reused and has no terminator, so the view must be cut to `length`: after
    // "sept", "dec" would still have the old "t" behind it.
    const std::optional<int> month = IndexOf(MonthNames, std::string_view(word.data(), length));
    if (!month) return false;
    // Table positions start at 0, months at 1: "dec" is found at 11 and stored as 12.
    out.Month = *month + 1;
    if (!in.SkipBlanks() || !in.Number(4, out.Year) || !in.SkipBlanks()) return false;
    if (!Clock(in, out)) return false;
    if (in.AtEnd()) return true;
    if (!in.SkipBlanks()) return false;
    if (in.Peek() == '+' || in.Peek() == '-') {
        int minutes = 0;
        if (!NumericOffset(in, minutes)) return false;
        out.OffsetMinutes = minutes;
    } else {
        if (!in.Word(word, length)) return false;
        const std::string_view zone(word.data(), length);
        if (zone != "gmt" && zone != "ut" && zone != "utc" && zone != "z") return false;
        out.OffsetMinutes = 0;
    }
    return in.AtEnd();
}

std::optional<std::int64_t> LocalToUtc(const Fields& f) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so December 2026 becomes 126 and 11.
    local.tm_year = f.Year - 1900;
    local.tm_mon = f.Month - 1;
    local.tm_mday = f.Day;
    local.tm_hour = f.Hour;
    local.tm_min = f.Minute;
    local.tm_sec = f.Second;
    local.tm_isdst = -1;  // let the zone rules decide
    const std::time_t result = std::mktime(&local);
    if (result == static_cast<std::time_t>(-1)) {
        // -1 is also one second before the epoch; tell it from a failure.
        std::tm check{};
        const std::time_t minusOne = -1;
        // Converts -1 back to local time and compares it with the input. In a UTC zone "1969-12-31
        // 23:59:59" matches and -1 is a real result; any other date means mktime failed. The
        // comparison uses `f` because mktime may have rewritten `local`.
        if (localtime_r(&minusOne, &check) == nullptr || check.tm_year != f.Year - 1900 ||
            check.tm_mon != f.Month - 1 || check.tm_mday != f.Day || check.tm_hour != f.Hour ||
            check.tm_min != f.Minute || check.tm_sec != f.Second)
            return std::nullopt;
    }
    return static_cast<std::int64_t>(result);
}

std::optional<std::int64_t> ToUnixSeconds(const Fields& f) {
    using namespace std::chrono;
    // Hour 24 and leap second 60 are refused, as is year 0.
    if (f.Year < 1 || f.Hour > 23 || f.Minute > 59 || f.Second > 59) return std::nullopt;
    const year_month_day date{year{f.Year}, month{static_cast<unsigned>(f.Month)}, day{static_cast<unsigned>(f.Day)}};
    // Must come before the conversion to sys_days, which gives no meaningful day for a date such
    // as 30 February.
    if (!date.ok()) return std::nullopt;
    const sys_days days{date};
    // c_encoding counts from Sunday = 0, the same order as DayNames, so the two numbers compare
    // directly.
    if (f.WeekDay && weekday{days}.c_encoding() != static_cast<unsigned>(*f.WeekDay)) return std::nullopt;
    if (!f.OffsetMinutes) return LocalToUtc(f);
    // The 64-bit cast keeps the product from overflowing for far dates. "1970-01-02T00:30+02:00"
    // gives 86400 + 1800 = 88200, less 7200 = 81000, which is 22:30 UTC on 1 January.
    const std::int64_t local =
        static_cast<std::int64_t>(days.time_since_epoch().count()) * 86400 + f.Hour * 3600 + f.Minute * 60 + f.Second;
    return local - static_cast<std::int64_t>(*f.OffsetMinutes) * 60;
}

}  // namespace

std::optional<std::int64_t> ParseServerTime(std::string_view text) noexcept {
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) return std::nullopt;
    Fields fields;
    // A digit first and '-' at index 4 select ISO 8601; "27 Dec 2026 ..." has 'e' there and goes
    // to Rfc1123. The size test must precede the index. There is no second try with the other
    // parser.
    const bool read = IsDigit(trimmed.front()) && trimmed.size() >= 5 && trimmed[4] == '-' ? Iso8601(trimmed, fields)
                                                                                           : Rfc1123(trimmed, fields);
    if (!read) return std::nullopt;
    return ToUnixSeconds(fields);
}

}  // namespace Tidewell::MobileServices
