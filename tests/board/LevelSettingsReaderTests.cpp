/*
 * Builds small level texts, parses them with the game's own converter and passes the resulting
 * settings to the reader, so both steps are exercised together. Each test checks the returned
 * status and the filled record. Success replaces the whole record, while failure leaves it as it
 * was and gives a message with the offending key.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/LevelSettingsReader.h"
#include "core/Levels/LevelDataJsonConverter.h"
#include "core/Levels/LevelDataManager.h"

namespace Tidewell::Game {
namespace {

// A level file as the game reads it, with `settings` as the text of its "settings" member (none: left out).
LevelData LevelFile(const std::string& settings) {
    // The object stays open until the settings text is added, so any JSON value fits there,
    // including arrays, strings and bare numbers.
    std::string text = R"({"wawes": [{"enemyCount": 1, "enemies": {"blueShard": 1}}], "wawesCount": 1)";
    if (!settings.empty()) text += R"(, "settings": )" + settings;
    text += "}";
    auto data = LevelDataManager::ParseJSON<LevelData>(text, LevelDataJsonConverter::Settings);
    // An ASSERT needs a function returning void, so a failed parse is recorded here and the caller
    // goes on with a default LevelData.
    EXPECT_TRUE(data) << text;
    return data ? *data : LevelData{};
}

// Folds the fields into one number, so a test can check the ones it doesn't name: with Moves at
// 42, a sum of 42 means the rest add up to nothing.
int Sum(const LevelSettings& s) {
    return s.Moves + s.ArrowScore + s.ColorSeed + s.BoosterMoves + s.BoosterJoker + s.BoosterBomb + s.BoosterPolice +
           s.Stars1Score + s.Stars2Score + s.Stars3Score + s.ChipProbabilityBump;
}

TEST(LevelSettingsReader, ReadsEveryFieldOfTheLevelFilesSettings) {
    // The values all differ, so a value stored in the wrong field shows up. A negative colorSeed
    // is accepted, unlike negative moves.
    const auto data = LevelFile(R"({"moves": 20, "arrowScore": 5, "colorSeed": -77, "boosterMoves": 12,
        "boosterJoker": 65, "boosterBomb": 25, "boosterPolice": 10, "stars1Score": 100, "stars2Score": 200,
        "stars3Score": 300, "chipProbabilityBump": 2})");
    LevelSettings settings;
    ASSERT_TRUE(LevelSettingsReader::Read(data.Settings, settings));
    EXPECT_EQ(settings.Moves, 20);
    EXPECT_EQ(settings.ArrowScore, 5);
    EXPECT_EQ(settings.ColorSeed, -77);
    EXPECT_EQ(settings.BoosterMoves, 12);
    EXPECT_EQ(settings.BoosterJoker, 65);
    EXPECT_EQ(settings.BoosterBomb, 25);
    EXPECT_EQ(settings.BoosterPolice, 10);
    EXPECT_EQ(settings.Stars1Score, 100);
    EXPECT_EQ(settings.Stars2Score, 200);
    EXPECT_EQ(settings.Stars3Score, 300);
    EXPECT_EQ(settings.ChipProbabilityBump, 2);
}

TEST(LevelSettingsReader, KeysMatchInAnyCaseAndTheEditorsPoliceNameReadsToo) {
    struct Case {
        const char* settings;
        int police;
        int moves;
    };
    const Case cases[] = {
        {R"({"BoosterPolice": 7, "Moves": 3})", 7, 3},
        {R"({"boosterpolice": 7, "MOVES": 3})", 7, 3},
        {R"({"boosterRow": 7, "moves": 3})", 7, 3},
        // Unknown keys, metadata and nulls change nothing; a whole number may carry a zero fraction.
        {R"({"$id": "1", "boosterQueue": [1, 2], "moves": null, "boosterRow": 7.0})", 7, 0},
    };
    for (const auto& c : cases) {
        LevelSettings settings;
        ASSERT_TRUE(LevelSettingsReader::Read(LevelFile(c.settings).Settings, settings)) << c.settings;
        EXPECT_EQ(settings.BoosterPolice, c.police) << c.settings;
        EXPECT_EQ(settings.Moves, c.moves) << c.settings;
    }
}

TEST(LevelSettingsReader, ALevelWithoutSettingsReadsAsZeros) {
    for (const char* settings : {"", "null", "{}"}) {
        LevelSettings read;
        // Starts non-zero so that success has to clear old values; a reader that left the record
        // alone would give a sum of 9.
        read.Moves = 9;
        ASSERT_TRUE(LevelSettingsReader::Read(LevelFile(settings).Settings, read)) << settings;
        EXPECT_EQ(Sum(read), 0) << settings;
    }
}

TEST(LevelSettingsReader, BadSettingsFailNamingTheFieldAndLeaveTheRecord) {
    struct Case {
        const char* settings;
        const char* error;
    };
    // Messages repeat the key as the file spells it, so boosterRow is not reported as
    // boosterPolice. 3000000000 exceeds the 32-bit maximum of 2147483647 and is out of range,
    // while 2000000000 fits and fails on the limit of 100. A repeated field fails even with equal
    // values, naming the second key.
    const Case cases[] = {
        {R"([20, 100])", "settings: expected an object"},
        {R"("moves=20")", "settings: expected an object"},
        {R"(20)", "settings: expected an object"},
        {R"({"moves": "20"})", "settings.moves: expected a whole number"},
        {R"({"stars1Score": 10.5})", "settings.stars1Score: expected a whole number"},
        {R"({"moves": true})", "settings.moves: expected a whole number"},
        {R"({"moves": {"value": 1}})", "settings.moves: expected a whole number"},
        {R"({"colorSeed": 3000000000})", "settings.colorSeed: out of range"},
        {R"({"stars3Score": -1e300})", "settings.stars3Score: out of range"},
        {R"({"moves": -3})", "settings.moves: -3 is negative"},
        {R"({"boosterMoves": -1})", "settings.boosterMoves: -1 is negative"},
        {R"({"boosterJoker": 101})", "settings.boosterJoker: 101 is above 100"},
        {R"({"boosterRow": 2000000000})", "settings.boosterRow: 2000000000 is above 100"},
        {R"({"boosterPolice": 5, "boosterRow": 5})", "settings.boosterRow: given twice"},
        {R"({"moves": 5, "Moves": 6})", "settings.Moves: given twice"},
    };
    for (const auto& c : cases) {
        LevelSettings settings;
        // A marker for partial writes: in the last case the valid 5 comes before the duplicate
        // key, yet must not reach the record.
        settings.Moves = 42;
        const auto read = LevelSettingsReader::Read(LevelFile(c.settings).Settings, settings);
        EXPECT_FALSE(read) << c.settings;
        EXPECT_EQ(read.Error(), c.error) << c.settings;
        EXPECT_EQ(settings.Moves, 42) << c.settings;
        EXPECT_EQ(Sum(settings), 42) << c.settings;
    }
}

}  // namespace
}  // namespace Tidewell::Game
