/*
 * Fills LevelSettings from one table: a key is looked up in Fields, and the entry found gives both
 * the range to check and the member to write. Values gather in a local copy that reaches the
 * caller's struct after the last key has passed, so a failure halfway leaves the caller's numbers
 * as they were. A failure's message names the key as the input spells it.
 */
#include "board/LevelSettingsReader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/json/Naming.h"

namespace Tidewell::Game {

namespace {

struct Field {
    std::string_view Name;
    // A pointer to member lets one loop write whichever field the key named.
    int LevelSettings::*Member;
    std::int64_t Min;
    std::int64_t Max;
};

constexpr std::int64_t IntMin = std::numeric_limits<int>::min();
constexpr std::int64_t IntMax = std::numeric_limits<int>::max();
// The draw of the accrued bonus adds the three weights up; the editor offers them as percents.
constexpr std::int64_t WeightMax = 100;

constexpr std::array<Field, 11> Fields{{
    {"moves", &LevelSettings::Moves, 0, IntMax},
    {"arrowScore", &LevelSettings::ArrowScore, 0, IntMax},
    {"colorSeed", &LevelSettings::ColorSeed, IntMin, IntMax},
    {"boosterMoves", &LevelSettings::BoosterMoves, 0, IntMax},
    {"boosterJoker", &LevelSettings::BoosterJoker, 0, WeightMax},
    {"boosterBomb", &LevelSettings::BoosterBomb, 0, WeightMax},
    {"boosterPolice", &LevelSettings::BoosterPolice, 0, WeightMax},
    {"stars1Score", &LevelSettings::Stars1Score, 0, IntMax},
    {"stars2Score", &LevelSettings::Stars2Score, 0, IntMax},
    {"stars3Score", &LevelSettings::Stars3Score, 0, IntMax},
    {"chipProbabilityBump", &LevelSettings::ChipProbabilityBump, 0, IntMax},
}};
constexpr std::string_view PoliceAlias = "boosterRow";

// The field a key names, or none.
const Field* FieldOf(std::string_view key) {
    // Swapped before the lookup, so both spellings share one entry, and giving both counts as a
    // duplicate.
    if (Json::EqualsIgnoreCase(key, PoliceAlias)) key = "boosterPolice";
    for (const auto& field : Fields)
        if (Json::EqualsIgnoreCase(key, field.Name)) return &field;
    return nullptr;
}

Json::Result Failure(std::string_view key, const std::string& why) {
    return Json::Result::Failure("settings." + std::string(key) + ": " + why);
}

}  // namespace

Json::Result LevelSettingsReader::Read(const Json::Value& settings, LevelSettings& out) {
    LevelSettings read;
    if (settings.IsNull()) {
        out = read;
        return {};
    }
    if (!settings.IsObject()) return Json::Result::Failure("settings: expected an object");
    std::array<bool, Fields.size()> given{};
    for (const auto& [key, value] : settings.AsObject()) {
        const Field* field = FieldOf(key);
        if (field == nullptr || value.IsNull()) continue;
        // The entry's address less the start of the table is its index, so duplicates are caught
        // by field and not by spelling: "moves" and "Moves" collide. A null was skipped above and
        // does not count as given.
        auto& seen = given[static_cast<std::size_t>(field - Fields.data())];
        if (seen) return Failure(key, "given twice");
        seen = true;
        // A whole number written with a fraction part ("20.0") is still whole.
        const bool whole = value.IsInt() || (value.IsDouble() && std::isfinite(value.AsDouble()) &&
                                             std::trunc(value.AsDouble()) == value.AsDouble());
        if (!whole) return Failure(key, "expected a whole number");
        const double number = value.AsDouble();
        // Checked on the double, before the conversion to an integer: 1e300 is whole too, yet fits
        // no integer type here.
        if (number < static_cast<double>(IntMin) || number > static_cast<double>(IntMax))
            return Failure(key, "out of range");
        const std::int64_t n = value.AsInt();
        // Only the colour seed has a minimum below 0, and the range check above already covers it,
        // so the wording fits the fields that can fail here.
        if (n < field->Min) return Failure(key, std::to_string(n) + " is negative");
        if (n > field->Max) return Failure(key, std::to_string(n) + " is above " + std::to_string(field->Max));
        read.*(field->Member) = static_cast<int>(n);
    }
    out = read;
    return {};
}

}  // namespace Tidewell::Game
