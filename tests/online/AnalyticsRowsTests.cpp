/*
 * Checks the texts and numbers that analytics events turn into before they are queued, and the
 * SQLite store that holds them. The first two tests work in memory: event objects write themselves
 * into a JSON object, and the Tallybird helpers convert boosters, level times and event names. The
 * last two open a repository on a temporary folder and go through save, remove and load on a real
 * database file.
 */
#include <gtest/gtest.h>
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

#include "AnalyticsTestClients.h"
#include "online/Analytics/SQLiteEventsDataRepository.h"
#include "online/TWSAnalytics/GameClickEvent.h"
#include "online/TWSAnalytics/TransactionEvent.h"
#include "online/Tallybird/GameEndEvent.h"
#include "online/Tallybird/TallybirdUtils.h"
#include "platform/json/Json.h"

namespace Tidewell {
namespace {

// Gives the keys in the order the object yields them, so comparing the result with a list catches
// a missing key, an extra key and a changed order alike.
std::vector<std::string> Keys(const Json::Value& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.AsObject()) keys.push_back(key);
    return keys;
}

TEST(AnalyticsRows, TwsEventsWriteTheirKeysInOrderWithTheirRulesForUnsetValues) {
    struct Case {
        const char* name;
        std::function<void(Json::Value&)> write;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases{
        {"transaction without subtype, empty texts",
         [](Json::Value& map) {
             TWSAnalytics::TransactionEvent ev;
             // An empty currency is dropped like an unset one: "currency" is absent from the
             // expected keys.
             ev.Currency = "";
             ev.ToDictionary(map);
         },
         {"type", "stamp", "level", "amount"}},
        {"transaction with subtype and pattern",
         [](Json::Value& map) {
             TWSAnalytics::TransactionEvent ev;
             // An empty subtype counts as set and keeps its key, unlike the empty currency above.
             // Left unset, as in the first case, a transaction has no "subtype" key at all.
             ev.EventSubType = "";
             ev.LevelPattern = 2;
             ev.ProductId = "p";
             ev.ToDictionary(map);
         },
         {"type", "stamp", "subtype", "level", "level_pattern", "amount", "product_id"}},
        {"click without subtype or pattern",
         [](Json::Value& map) { TWSAnalytics::GameClickEvent{}.ToDictionary(map); },
         {"type", "stamp", "subtype", "level", "amount"}},
        {"tallybird game end",
         [](Json::Value& map) { Tallybird::GameEndEvent{}.ToDictionary(map); },
         {"stamp", "level_id", "level_time", "cohort", "conversion", "ab_test", "boosters"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value map = Json::Value::MakeObject();
        c.write(map);
        EXPECT_EQ(Keys(map), c.keys);
    }
    Json::Value click = Json::Value::MakeObject();
    TWSAnalytics::GameClickEvent{}.ToDictionary(click);
    // A click differs from a transaction here: its unset subtype is still written, as null.
    EXPECT_TRUE(click.Find("subtype")->IsNull());
    Json::Value end = Json::Value::MakeObject();
    Tallybird::GameEndEvent{}.ToDictionary(end);
    EXPECT_TRUE(end.Find("boosters")->IsNull());
    EXPECT_EQ(end.Find("stamp")->AsString().size(), 19u);  // "yyyy-MM-dd HH:mm:ss"
}

TEST(AnalyticsRows, TallybirdCodes) {
    using Game::BoosterType;
    const std::vector<BoosterType> used{BoosterType::Bomb, BoosterType::Police};
    // The expected list opens with two entries of 50, matching the 2 passed in, and the codes of
    // the two used boosters follow.
    EXPECT_EQ(Tallybird::TallybirdUtils::PrepareBoosters(used, 2), (std::vector<int>{50, 50, 4, 6}));
    EXPECT_TRUE(Tallybird::TallybirdUtils::PrepareBoosters({}, 0).empty());
    const auto elapsed =
        Tallybird::TallybirdUtils::MakeDifferencesElapsedArray({{"2", 1.5f}, {"1", 0.5f}, {"x", 3.0f}});
    // Ten slots, in tenths of a second, each the time since the slot before: "1" gives 0.5 s, so
    // 5, and "2" gives 1.5 - 0.5 = 1.0 s, so 10. The key "x" is no number and is dropped; unfilled
    // slots hold -1.
    EXPECT_EQ(elapsed, (std::vector<int>{5, 10, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(Tallybird::TallybirdUtils::ConvertEventType("awards_cascade"), 5);
    EXPECT_THROW(Tallybird::TallybirdUtils::ConvertEventType("nope"), std::invalid_argument);
    EXPECT_EQ(Tallybird::TallybirdUtils::ConvertISOCurrencyCode("OK"), "RUB");
}

TEST(AnalyticsRepository, RemovesExactlyTheGivenIdsWhateverTheyHold) {
    const TestKit::TempFolder folder{"analytics"};
    Analytics::SQLiteEventsDataRepository repository(folder / "events.s3db");
    const std::vector<Analytics::EventDataRow> rows{{"a') OR 1=1 --", "{}"}, {"b", "{}"}, {"c\"", "{}"}, {"d", "{}"}};
    repository.SaveEvents(rows);
    repository.SaveEvent({"e", R"({"k":"v"})"});
    // Ids with quotes must be compared as plain data, and an id that is not stored must not make
    // the call fail.
    const std::vector<std::string> ids{"a') OR 1=1 --", "c\"", "missing"};
    repository.RemoveEvents(ids);
    auto left = repository.LoadEvents(500);
    std::vector<std::string> leftIds;
    for (const auto& row : left) leftIds.push_back(row.Id);
    // Sorted first, so the test does not depend on the order in which rows are loaded.
    std::sort(leftIds.begin(), leftIds.end());
    EXPECT_EQ(leftIds, (std::vector<std::string>{"b", "d", "e"}));
    // Three rows remain and the limit cuts them to two; the load before this one took nothing out.
    EXPECT_EQ(repository.LoadEvents(2).size(), 2u);
}

TEST(AnalyticsRepository, AFailedCallReopensTheDatabaseNextTime) {
    const TestKit::TempFolder folder{"analytics"};
    Analytics::SQLiteEventsDataRepository repository(folder / "sub" / "events.s3db");
    EXPECT_THROW(repository.SaveEvent({"x", "{}"}), Storage::DatabaseError);  // no folder yet
    std::filesystem::create_directories(folder / "sub");
    repository.SaveEvent({"x", "{}"});
    // One row, not two: the save that threw left nothing behind to be written later.
    EXPECT_EQ(repository.LoadEvents(10).size(), 1u);
}

}  // namespace
}  // namespace Tidewell
