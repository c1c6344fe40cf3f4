/*
 * Runs ParseServerTime over a table of texts and compares each result with an expected number of
 * seconds since the Unix epoch, or with no value for text it must refuse. Each row also carries a
 * time zone, because text without an offset is read as local time. The fixture puts that zone into
 * the process-wide TZ variable before the test body and restores the old state afterwards.
 * Accepted and refused rows are two instantiations of the same fixture, so one test body serves
 * both.
 */
#include "online/ServerTimeText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Tidewell::MobileServices::ParseServerTime;

// Three hours east of UTC, no daylight saving.
constexpr const char* PlusThree = "XYZ-3";
// Five hours west in winter, four in summer.
constexpr const char* NewYorkRules = "EST5EDT,M3.2.0,M11.1.0";

struct TimeCase {
    std::string Text;
    // No value means the text must be refused; 0 and -1 are real results, for the epoch itself and
    // the second before it.
    std::optional<std::int64_t> Expected;
    // A default zone away from UTC makes a local reading visible: 13:45:10 without an offset is
    // 10:45:10 UTC here, three hours less than the same text with a Z.
    const char* Tz = PlusThree;
};

// GoogleTest finds this through the namespace of TimeCase, so it must stay beside the type; it
// makes a failed row show its text and zone.
void PrintTo(const TimeCase& c, std::ostream* out) { *out << '"' << c.Text << "\" in " << c.Tz; }

class ServerTimeTextTest : public testing::TestWithParam<TimeCase> {
protected:
    void SetUp() override {
        // The text is copied before setenv runs, since the pointer from getenv may not survive a
        // change to the variable.
        if (const char* tz = std::getenv("TZ")) _savedTz = tz;
        setenv("TZ", GetParam().Tz, 1);
        // The C library keeps its own copy of the zone rules, so tzset has to follow each change
        // of TZ.
        tzset();
    }
    void TearDown() override {
        if (_savedTz) setenv("TZ", _savedTz->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _savedTz;
};

// Comparing optionals checks presence as well as value, so a refused row passes only when the
// parser returns nothing.
TEST_P(ServerTimeTextTest, ReadsSecondsSinceEpoch) { EXPECT_EQ(ParseServerTime(GetParam().Text), GetParam().Expected); }

constexpr std::int64_t Sample = 1798379110;  // 2026-12-27 13:45:10 UTC, a Sunday

// An offset is subtracted, so 13:45:10+02:00 gives Sample - 7200. Fractions are cut, not rounded,
// absent seconds count as zero and a bare date means local midnight. The New York rows need the
// daylight saving rules: noon is 16:00 UTC in July but 17:00 UTC in January.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ServerTimeTextTest,
    testing::Values(
        TimeCase{"2026-12-27T13:45:10Z", Sample}, TimeCase{"2026-12-27T13:45:10.123+02:00", Sample - 2 * 3600},
        TimeCase{"2026-12-27T13:45:10.9999999Z", Sample}, TimeCase{"2026-12-27T13:45:10+0200", Sample - 2 * 3600},
        TimeCase{"2026-12-27T13:45:10-05", Sample + 5 * 3600}, TimeCase{"2026-12-27T13:45:10-00:00", Sample},
        TimeCase{"2026-12-27t13:45:10z", Sample}, TimeCase{"2026-12-27T13:45Z", Sample - 10},
        TimeCase{"2026-12-27 13:45:10", Sample - 3 * 3600}, TimeCase{"2026-12-27", 1798329600 - 3 * 3600},
        TimeCase{"Sun, 27 Dec 2026 13:45:10 GMT", Sample}, TimeCase{"sun, 27 dec 2026 13:45:10 utc", Sample},
        TimeCase{"27 Dec 2026 13:45:10 +0100", Sample - 3600}, TimeCase{"Sun, 27 Dec 2026 13:45:10", Sample - 3 * 3600},
        TimeCase{"Thu, 1 Jan 1970 00:00:00 GMT", 0}, TimeCase{"  2026-12-27T13:45:10Z\n", Sample},
        TimeCase{"\t2026-12-27T13:45:10Z\r\n", Sample}, TimeCase{"1970-01-01T00:00:00Z", 0},
        TimeCase{"1969-12-31T23:59:59Z", -1}, TimeCase{"1970-01-01 02:59:59", -1},
        TimeCase{"0001-01-01T00:00:00Z", -62135596800}, TimeCase{"9999-12-31T23:59:59Z", 253402300799},
        TimeCase{"2024-02-29T00:00:00Z", 1709164800}, TimeCase{"2026-07-01 12:00:00", 1782921600, NewYorkRules},
        TimeCase{"2026-01-15 12:00:00", 1768496400, NewYorkRules},
        TimeCase{"2026-07-01T12:00:00-04:00", 1782921600, NewYorkRules}));

// Impossible dates are refused, not rolled over: 2026 has no 29 February, while 2024 does in the
// accepted rows. A weekday must match its date, so Mon fails for a Sunday. The row with an
// explicit length of 12 keeps its NUL byte; without the length it would shrink to the valid date
// 2026-12-27.
INSTANTIATE_TEST_SUITE_P(
    Refused, ServerTimeTextTest,
    testing::Values(TimeCase{"", std::nullopt}, TimeCase{" \n", std::nullopt}, TimeCase{"garbage", std::nullopt},
                    TimeCase{"1798379110", std::nullopt}, TimeCase{"2026", std::nullopt},
                    TimeCase{"2026-12", std::nullopt}, TimeCase{"2026-1-5", std::nullopt},
                    TimeCase{"2026-12-27T", std::nullopt}, TimeCase{"2026-12-27T13", std::nullopt},
                    TimeCase{"2026-12-27T13:45:", std::nullopt}, TimeCase{"2026-12-27T13:45:10.Z", std::nullopt},
                    TimeCase{"2026-13-01", std::nullopt}, TimeCase{"2026-00-10", std::nullopt},
                    TimeCase{"2026-12-32", std::nullopt}, TimeCase{"2026-12-00", std::nullopt},
                    TimeCase{"2026-02-29", std::nullopt}, TimeCase{"0000-01-01T00:00:00Z", std::nullopt},
                    TimeCase{"2026-12-27T25:00:00Z", std::nullopt}, TimeCase{"2026-12-27T24:00:00Z", std::nullopt},
                    TimeCase{"2026-12-27T13:60:00Z", std::nullopt}, TimeCase{"2026-12-27T13:45:60Z", std::nullopt},
                    TimeCase{"2026-12-27T13:45:10+15:00", std::nullopt},
                    TimeCase{"2026-12-27T13:45:10+02:60", std::nullopt}, TimeCase{"2026-12-27T13:45:10+", std::nullopt},
                    TimeCase{"2026-12-27T13:45:10Zjunk", std::nullopt}, TimeCase{"2026-12-27T13:45:10 Z", std::nullopt},
                    TimeCase{"2026-12-27 junk", std::nullopt}, TimeCase{std::string("2026-12-27\0T", 12), std::nullopt},
                    TimeCase{"Mon, 27 Dec 2026 13:45:10 GMT", std::nullopt},
                    TimeCase{"Sunday, 27 Dec 2026 13:45:10 GMT", std::nullopt},
                    TimeCase{"Sun 27 Dec 2026 13:45:10 GMT", std::nullopt},
                    TimeCase{"Sun, 32 Dec 2026 13:45:10 GMT", std::nullopt},
                    TimeCase{"Sun, 27 Foo 2026 13:45:10 GMT", std::nullopt},
                    TimeCase{"Sun, 27 Dec 2026 13:45:10 XYZ", std::nullopt}, TimeCase{"Sun, 27 Dec 2026", std::nullopt},
                    TimeCase{"Sun, 27 Dec 26 13:45:10 GMT", std::nullopt}));

}  // namespace
