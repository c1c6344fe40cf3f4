/*
 * Exercises reading and writing of C++ records as JSON. The records at the top list their members
 * once, and both directions use that list together with a naming rule that maps member names to
 * keys. Some types bring their own form through free functions, and adaptors store a member as
 * another type. Reads return a result that holds either a text position, for malformed text, or
 * the path of the member that did not fit; writes are compared with exact strings or read back.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace JsonTest {

enum class Color { Red = 0, Green = 1, DeepBlue = 2 };
// With this list Color is written by name, and so are map keys of that type. Plain below has no
// list and is written as its number, within the range of unsigned char: 300 and -1 are refused.
JSON_ENUM_NAMES(Color, Red, Green, DeepBlue)

enum class Plain : unsigned char { Zero = 0, One = 1 };

struct Stat {
    float Value = 0;
    int UpgradesCount = 0;
    bool IsPercentValue = false;
    JSON_FIELDS(Value, UpgradesCount, IsPercentValue)
};

// An unsigned member, used to check numbers that a Json::Value holds as signed ones.
struct Flags {
    unsigned mask = 0;
    JSON_FIELDS(mask)
};

// The defaults matter: a member that is missing from the text, or null where it cannot be absent,
// keeps the value it had.
struct Hero {
    int MaxHealth = 5;
    std::int64_t MailID = 0;
    double Ratio = 0.5;
    std::string Name = "hero";
    Stat Health;
    std::vector<Stat> Upgrades;
    // An optional is cleared by null and written as null when empty, unless nulls are skipped.
    std::optional<int> Cheater;
    std::optional<Stat> Spare;
    Color Favourite = Color::Red;
    Plain Mode = Plain::Zero;
    std::map<Color, float> Resists;
    // JSON keys are strings, so the integer keys travel as "1" and "12" and must parse as a whole:
    // "7x" is an unknown key.
    std::map<int, int> CompletedLevels;
    std::map<std::string, std::vector<int>> Tags;
    // Keeps the order of insertion, where std::map would sort the keys.
    Json::OrderedMap<int> Weights;
    Json::Value Extra;
    // The order of this list is the order of the members in the written text.
    JSON_FIELDS(MaxHealth, MailID, Ratio, Name, Health, Upgrades, Cheater, Spare, Favourite, Mode, Resists,
                CompletedLevels, Tags, Weights, Extra)
};

struct Row {
    std::optional<std::string> SessionKey;
    std::map<std::string, std::optional<int>> MailIDs;
    std::int64_t UserID = 7;
    JSON_FIELDS(SessionKey, MailIDs, UserID)
};

// A type with its own JSON form: {"x": 1, "y": 2}, written in lower case whatever the naming rule.
struct Cell {
    int X = 0;
    int Y = 0;
};

// A free function in the type's own namespace, where argument-dependent lookup finds it. A null
// for a Cell does not end in the failure below: the tests read null cells without an error and
// find them at zero.
void DecodeValue(Json::Reader& reader, Cell& cell) {
    Json::Value value;
    reader.ReadRaw(value);
    if (!value.IsObject()) {
        reader.Fail("expected {x, y}");
        // Fail records the error but does not leave the function, so the return is needed to keep
        // the cell as it was.
        return;
    }
    const Json::Value* x = value.Find("x");
    const Json::Value* y = value.Find("y");
    // A missing coordinate counts as zero instead of an error: {"x": 4} gives (4, 0).
    cell.X = x ? static_cast<int>(x->AsInt()) : 0;
    cell.Y = y ? static_cast<int>(y->AsInt()) : 0;
}

void EncodeValue(Json::Writer& writer, const Cell& cell) {
    writer.BeginObject();
    // Key writes its text as given, without the naming rule, which is why the coordinates keep
    // these names under each rule.
    writer.Key("x");
    writer.WriteSigned(cell.X);
    writer.Key("y");
    writer.WriteSigned(cell.Y);
    writer.EndObject();
}

struct Route {
    Cell Start;
    std::vector<Cell> Path;
    JSON_FIELDS(Start, Path)
};

struct Base {
    int Level = 0;
    JSON_FIELDS(Level)
};

struct Derived : Base {
    int Bonus = 0;
    // Puts the members of Base before Bonus in the written text.
    JSON_FIELDS_DERIVED(Base, Bonus)
};

// A pointer into the record stored as the index it points at (or null), and a share stored in percent.
struct Team {
    int Scores[3] = {10, 20, 30};
    // Points into this object's own Scores. A plain copy of a Team would carry a pointer into the
    // source's array.
    int* Best = nullptr;
    float Share = 0.5f;

    struct BestField {
        Team& team;
        using Stored = std::optional<int>;
        // Subtracting the array's start turns the pointer into an index: &Scores[2] gives 2, and
        // null gives an empty optional.
        Stored Save() const { return team.Best ? Stored(static_cast<int>(team.Best - team.Scores)) : std::nullopt; }
        // An empty index, or one outside 0 to 2, ends as null, so a bad file cannot make Best
        // point outside the array.
        void Load(Stored index) { team.Best = index && *index >= 0 && *index < 3 ? &team.Scores[*index] : nullptr; }
    };
    // Its stored type is a plain int, which cannot be null, so a null in the text leaves the share
    // alone.
    struct PercentField {
        float& share;
        using Stored = int;
        // The cast drops the fraction: 0.125 is stored as 12 and comes back as 0.12.
        Stored Save() const { return static_cast<int>(share * 100); }
        void Load(Stored percent) { share = static_cast<float>(percent) / 100; }
    };

    // Written by hand in place of the macro because the visitor gets adaptors instead of members.
    // They are locals, but they refer to this Team, so what Load sets remains after they are gone.
    template <class V>
    void Fields(V& v) {
        BestField best{*this};
        PercentField share{Share};
        v("BestScore", best);
        v("SharePercent", share);
    }
};

// A count that its record leaves out while it is zero.
struct Streak {
    int Value = 0;
};

// Found next to the type, like EncodeValue. Only zero is absent, so a streak of -1 is written.
bool IsAbsent(const Streak& streak) { return streak.Value == 0; }
void EncodeValue(Json::Writer& writer, const Streak& streak) { writer.WriteSigned(streak.Value); }

struct Score {
    Streak Wins;
    std::optional<int> Rank;
    Streak Losses;
    JSON_FIELDS(Wins, Rank, Losses)
};

TEST(JsonNaming, RulesAsATable) {
    // One member name and what three of the rules make of it; under Exact it has to stay as it is.
    struct Case {
        const char* Name;
        const char* Camel;
        const char* Snake;
        const char* EachCapital;
    };
    // Snake case keeps a run of capitals together and lets the last one open a new word if a small
    // letter follows: HTTPStatus gives http_status. Splitting at each capital gives
    // h_t_t_p_status. A digit opens no word, so Level2View becomes level2_view.
    const Case cases[] = {
        {"MaxHealth", "maxHealth", "max_health", "max_health"},
        {"MailID", "mailID", "mail_id", "mail_i_d"},
        {"ID", "id", "id", "i_d"},
        {"UserID", "userID", "user_id", "user_i_d"},
        {"HTTPStatus", "httpStatus", "http_status", "h_t_t_p_status"},
        {"LevelUp", "levelUp", "level_up", "level_up"},
        {"MaxLevel", "maxLevel", "max_level", "max_level"},
        {"BundleHashes", "bundleHashes", "bundle_hashes", "bundle_hashes"},
        {"maxHealth", "maxHealth", "max_health", "max_health"},
        {"Level2View", "level2View", "level2_view", "level2_view"},
        {"X", "x", "x", "x"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Json::ApplyNaming(Json::Naming::Exact, c.Name), c.Name);
        EXPECT_EQ(Json::ApplyNaming(Json::Naming::CamelCase, c.Name), c.Camel) << c.Name;
        EXPECT_EQ(Json::ApplyNaming(Json::Naming::SnakeCase, c.Name), c.Snake) << c.Name;
        EXPECT_EQ(Json::ApplyNaming(Json::Naming::SnakeCaseEachCapital, c.Name), c.EachCapital) << c.Name;
    }
}

TEST(JsonRead, ExactKeepsMissingIgnoresUnknownAndMatchesCase) {
    Hero hero;
    const Json::Result result =
        Json::Read(R"({"maxHealth": 9, "Ratio": 2, "Unknown": [1, {"a": 2}], "Name": "Ann"})", hero);
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(hero.MaxHealth, 5);  // "maxHealth" is not "MaxHealth"
    // A whole number is accepted for a double member, while 1.5 for an integer one is an error.
    EXPECT_EQ(hero.Ratio, 2.0);
    EXPECT_EQ(hero.Name, "Ann");
    EXPECT_EQ(hero.Health.UpgradesCount, 0);
}

TEST(JsonRead, CamelCaseMatchesMembersAndEnumNamesInAnyCase) {
    Hero hero;
    // Besides member names, enum names used as values and as map keys also match without regard to
    // case under this rule.
    const Json::Result result = Json::Read(
        R"({"MAXHEALTH": 7, "mailid": 3, "health": {"VALUE": 1.5}, "favourite": "deepblue", "resists": {"green": 0.5}})",
        hero, Json::Naming::CamelCase);
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(hero.MaxHealth, 7);
    EXPECT_EQ(hero.MailID, 3);
    EXPECT_FLOAT_EQ(hero.Health.Value, 1.5f);
    EXPECT_EQ(hero.Favourite, Color::DeepBlue);
    EXPECT_FLOAT_EQ(hero.Resists.at(Color::Green), 0.5f);
}

TEST(JsonRead, SnakeCaseMatchesConvertedNames) {
    Hero hero;
    // Both spellings are in the text, but under this rule mail_i_d is just an unknown key and its
    // 99 must not replace the 12.
    ASSERT_TRUE(Json::Read(R"({"max_health": 8, "mail_id": 12, "mail_i_d": 99})", hero, Json::Naming::SnakeCase).Ok());
    EXPECT_EQ(hero.MaxHealth, 8);
    EXPECT_EQ(hero.MailID, 12);
    Hero other;
    ASSERT_TRUE(Json::Read(R"({"mail_i_d": 99})", other, Json::Naming::SnakeCaseEachCapital).Ok());
    EXPECT_EQ(other.MailID, 99);
}

TEST(JsonRead, MalformedTextGivesItsPosition) {
    Hero hero;
    const Json::Result result = Json::Read("{\n  \"MaxHealth\": 3,\n  \"Name\": oops\n}", hero);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Line(), 3u);
    // Columns count from 1: two spaces, "Name" in columns 3 to 8, the colon in 9, a space in 10,
    // and the bad word starts at 11.
    EXPECT_EQ(result.Column(), 11u);
    EXPECT_NE(result.Error().find("line 3, column 11"), std::string::npos) << result.Error();

    // The last text holds the byte 0xff, which is not valid UTF-8 and so makes the text malformed
    // too.
    for (const char* text : {"", "{", "[1, 2", "{\"a\": 1,}", "nul", "\"\xff\""}) {
        const Json::Result bad = Json::Read(text, hero);
        EXPECT_FALSE(bad.Ok()) << text;
        EXPECT_NE(bad.Error().find("Malformed JSON at line"), std::string::npos) << bad.Error();
    }
}

TEST(JsonRead, DeepNestingFailsInsteadOfOverflowing) {
    Json::Value value;
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const Json::Result result = Json::Read(deep, value);
    ASSERT_FALSE(result.Ok());
    // The bracket that fails is the 513th, so 512 levels are accepted and the reader stops long
    // before the nesting could exhaust the stack.
    EXPECT_EQ(result.Column(), 513u);
}

TEST(JsonRead, WrongTypesNameThePath) {
    struct Case {
        const char* Text;
        const char* Error;
    };
    // The texts are well formed but do not fit Hero. The path goes through members, indexes and
    // map keys, as in Tags.a[1]; an error at the root has no path before it. 3000000000 is whole
    // but above the 32-bit maximum of 2147483647, so it reports the range and not the type.
    const Case cases[] = {
        {R"({"Health": {"Value": "high"}})", "Health.Value: expected number, found string"},
        {R"({"MaxHealth": 1.5})", "MaxHealth: expected integer, found 1.5"},
        {R"({"MaxHealth": 3000000000})", "MaxHealth: number out of range"},
        {R"({"Mode": 300})", "Mode: number out of range"},
        {R"({"Mode": -1})", "Mode: number out of range"},
        {R"({"Name": 5})", "Name: expected string, found number"},
        {R"({"Upgrades": [{}, {"IsPercentValue": 1}]})", "Upgrades[1].IsPercentValue: expected boolean, found number"},
        {R"({"Upgrades": {}})", "Upgrades: expected array, found object"},
        {R"({"Health": []})", "Health: expected object, found array"},
        {R"({"Favourite": "Purple"})", "Favourite: unknown name \"Purple\""},
        {R"({"Resists": {"Purple": 1}})", "Resists: unknown key \"Purple\""},
        {R"({"CompletedLevels": {"7x": 1}})", "CompletedLevels: unknown key \"7x\""},
        {R"({"Tags": {"a": [1, "b"]}})", "Tags.a[1]: expected integer, found string"},
        {R"([1])", "expected object, found array"},
        {"null", "expected object, found null"},
    };
    for (const Case& c : cases) {
        Hero hero;
        const Json::Result result = Json::Read(c.Text, hero);
        EXPECT_FALSE(result.Ok()) << c.Text;
        EXPECT_EQ(result.Error(), c.Error) << c.Text;
        EXPECT_EQ(result.Line(), 0u);
    }
}

TEST(JsonRead, NullKeepsValuesThatCannotBeAbsent) {
    Hero hero;
    // Set first, so that the null visibly clears it.
    hero.Cheater = 1;
    ASSERT_TRUE(Json::Read(R"({"MaxHealth": null, "Name": null, "Health": null, "Cheater": null, "Extra": null,
                               "Upgrades": [null, {"Value": 2}]})",
                           hero)
                    .Ok());
    EXPECT_EQ(hero.MaxHealth, 5);
    EXPECT_EQ(hero.Name, "hero");
    EXPECT_FALSE(hero.Cheater.has_value());
    EXPECT_TRUE(hero.Extra.IsNull());
    ASSERT_EQ(hero.Upgrades.size(), 2u);
    // A null element still takes its place in the array, as a Stat with its default values.
    EXPECT_EQ(hero.Upgrades[0].Value, 0.0f);
    EXPECT_EQ(hero.Upgrades[1].Value, 2.0f);
}

// Fills Hero with values that are easy to lose on the way: a negative number, quotes and a
// non-ASCII letter, an empty list, an optional holding 0, and keys whose order is not
// alphabetical.
Hero FullHero() {
    Hero hero;
    hero.MaxHealth = -4;
    hero.MailID = 9007199254740993;  // beyond double precision
    hero.Ratio = 0.1;
    hero.Name = "Zoë \"the\" hero";
    hero.Health = {12.5f, 3, true};
    hero.Upgrades = {{0.1f, 1, false}, {250.0f, 2, true}};
    hero.Cheater = 0;
    hero.Spare = Stat{1, 1, true};
    hero.Favourite = Color::DeepBlue;
    hero.Mode = Plain::One;
    hero.Resists = {{Color::Red, 0.25f}, {Color::DeepBlue, 1.0f}};
    hero.CompletedLevels = {{1, 3}, {12, 2}};
    hero.Tags = {{"a", {1, 2}}, {"b", {}}};
    hero.Weights.Set("Zeta", 5);
    hero.Weights.Set("Alpha", 1);
    hero.Weights.Set("Mid", 3);
    // Extra begins as null, so it is made an object before keys are added.
    hero.Extra = Json::Value::MakeObject();
    hero.Extra["z"] = 1;
    hero.Extra["a"] = Json::Value::MakeArray();
    hero.Extra["a"].Append(true);
    hero.Extra["a"].Append(nullptr);
    hero.Extra["a"].Append(2.5);
    hero.Extra["s"] = "text";
    return hero;
}

void ExpectSameHero(const Hero& a, const Hero& b) {
    EXPECT_EQ(a.MaxHealth, b.MaxHealth);
    EXPECT_EQ(a.MailID, b.MailID);
    EXPECT_EQ(a.Ratio, b.Ratio);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Health.Value, b.Health.Value);
    EXPECT_EQ(a.Health.UpgradesCount, b.Health.UpgradesCount);
    // An assertion because the loop indexes both vectors: it leaves this helper when the sizes
    // differ. That kind of check also requires the function to return void.
    ASSERT_EQ(a.Upgrades.size(), b.Upgrades.size());
    for (std::size_t i = 0; i < a.Upgrades.size(); ++i) EXPECT_EQ(a.Upgrades[i].Value, b.Upgrades[i].Value);
    EXPECT_EQ(a.Cheater, b.Cheater);
    EXPECT_EQ(a.Spare.has_value(), b.Spare.has_value());
    EXPECT_EQ(a.Favourite, b.Favourite);
    EXPECT_EQ(a.Mode, b.Mode);
    EXPECT_EQ(a.Resists, b.Resists);
    EXPECT_EQ(a.CompletedLevels, b.CompletedLevels);
    EXPECT_EQ(a.Tags, b.Tags);
    EXPECT_EQ(a.Weights, b.Weights);
    EXPECT_EQ(a.Extra, b.Extra);
}

TEST(JsonWrite, RoundTripsUnderEveryRule) {
    const Hero hero = FullHero();
    for (const Json::Naming naming :
         {Json::Naming::Exact, Json::Naming::CamelCase, Json::Naming::SnakeCase, Json::Naming::SnakeCaseEachCapital}) {
        // Four naming rules in two layouts make eight round trips, each read back with the rule it
        // was written with.
        for (const bool indented : {false, true}) {
            const std::string text = Json::Write(hero, naming, {.SkipNulls = false, .Indented = indented});
            Hero back;
            // Reading has to replace the map. If it merged instead, "stale" would survive and the
            // comparison would fail.
            back.Tags = {{"stale", {9}}};
            const Json::Result result = Json::Read(text, back, naming);
            ASSERT_TRUE(result.Ok()) << result.Error() << "\n" << text;
            ExpectSameHero(hero, back);
        }
    }
}

TEST(JsonWrite, DeclarationOrderNamesAndCompactForm) {
    Hero hero = FullHero();
    // Emptied so that the default options can be seen writing null. In the text below, whole
    // floats keep a ".0", as in 250.0, and the float 0.1 is written as 0.1 without the digits a
    // conversion to double would add.
    hero.Cheater.reset();
    hero.Spare.reset();
    const std::string text = Json::Write(hero);
    EXPECT_EQ(text,
              R"({"MaxHealth":-4,"MailID":9007199254740993,"Ratio":0.1,"Name":"Zoë \"the\" hero",)"
              R"("Health":{"Value":12.5,"UpgradesCount":3,"IsPercentValue":true},)"
              R"("Upgrades":[{"Value":0.1,"UpgradesCount":1,"IsPercentValue":false},)"
              R"({"Value":250.0,"UpgradesCount":2,"IsPercentValue":true}],)"
              R"("Cheater":null,"Spare":null,"Favourite":"DeepBlue","Mode":1,"Resists":{"Red":0.25,"DeepBlue":1.0},)"
              R"("CompletedLevels":{"1":3,"12":2},"Tags":{"a":[1,2],"b":[]},"Weights":{"Zeta":5,"Alpha":1,"Mid":3},)"
              R"("Extra":{"z":1,"a":[true,null,2.5],"s":"text"}})");
}

TEST(JsonWrite, SnakeCaseRenamesMembersNotMapKeysAndSkipsNulls) {
    Row row;
    // The null sits inside a map, where it is data: SkipNulls drops the empty SessionKey member
    // but keeps this entry, and the key "MailID" is not renamed. The member MailIDs becomes
    // mail_i_ds, since the D before a small letter opens a word of its own.
    row.MailIDs = {{"MailID", std::nullopt}};
    EXPECT_EQ(Json::Write(row, Json::Naming::SnakeCase, {.SkipNulls = true}),
              R"({"mail_i_ds":{"MailID":null},"user_id":7})");
    EXPECT_EQ(Json::Write(row, Json::Naming::SnakeCase),
              R"({"session_key":null,"mail_i_ds":{"MailID":null},"user_id":7})");
    EXPECT_EQ(Json::Write(row, Json::Naming::CamelCase, {.SkipNulls = true}),
              R"({"mailIDs":{"MailID":null},"userID":7})");
}

TEST(JsonWrite, IndentedUsesTwoSpaces) {
    Stat stat{0.5f, 2, false};
    EXPECT_EQ(Json::Write(stat, Json::Naming::CamelCase, {.Indented = true}),
              "{\n  \"value\": 0.5,\n  \"upgradesCount\": 2,\n  \"isPercentValue\": false\n}");
}

TEST(JsonRecord, DerivedListsBaseFieldsFirst) {
    Derived derived;
    derived.Level = 3;
    derived.Bonus = 4;
    EXPECT_EQ(Json::Write(derived), R"({"Level":3,"Bonus":4})");
    Derived back;
    // The keys may come in another order than the one written.
    ASSERT_TRUE(Json::Read(R"({"Bonus": 2, "Level": 1})", back).Ok());
    EXPECT_EQ(back.Level, 1);
    EXPECT_EQ(back.Bonus, 2);
}

TEST(JsonRecord, ATypeOfItsOwnLeavesItsMemberOutWhateverTheOptions) {
    Score score;
    score.Losses.Value = 2;
    // Wins is zero and disappears although nulls are being written, while the empty Rank stays as
    // null. Skipping nulls then removes Rank as well.
    EXPECT_EQ(Json::Write(score), R"({"Rank":null,"Losses":2})");
    EXPECT_EQ(Json::Write(score, Json::Naming::SnakeCase, {.SkipNulls = true}), R"({"losses":2})");
    score.Wins.Value = -1;
    EXPECT_EQ(Json::Write(score), R"({"Wins":-1,"Rank":null,"Losses":2})");
}

TEST(JsonRecord, MembersGoIntoAnObjectTheCallerKeepsOpen) {
    Derived derived;
    derived.Level = 3;
    derived.Bonus = 4;
    Json::Writer writer(Json::Naming::SnakeCase, {});
    writer.BeginObject();
    writer.Key("Id");
    writer.WriteString("a");
    // Writes the members without braces of its own, so the caller must have an object open and
    // must close it. The naming rule applies to level and bonus, not to the keys the caller
    // writes.
    Json::EncodeMembers(writer, derived);
    writer.Key("Tail");
    writer.WriteSigned(1);
    writer.EndObject();
    EXPECT_EQ(writer.TakeText(), R"({"Id":"a","level":3,"bonus":4,"Tail":1})");
}

TEST(JsonRecord, TypesWithTheirOwnFormAreFoundNextToTheType) {
    Route route;
    route.Start = {2, 3};
    route.Path = {{1, 1}, {0, -1}};
    // The rule turns Start into start for the record, while the cells inside keep the names that
    // EncodeValue gives them.
    EXPECT_EQ(Json::Write(route, Json::Naming::CamelCase),
              R"({"start":{"x":2,"y":3},"path":[{"x":1,"y":1},{"x":0,"y":-1}]})");
    Route back;
    ASSERT_TRUE(Json::Read(R"({"start": null, "path": [{"x": 4}, null]})", back, Json::Naming::CamelCase).Ok());
    EXPECT_EQ(back.Start.X, 0);  // null leaves the cell at zero
    ASSERT_EQ(back.Path.size(), 2u);
    EXPECT_EQ(back.Path[0].X, 4);
    EXPECT_EQ(back.Path[0].Y, 0);
    // Read with the exact rule, hence the capital P. The text passed to Fail in DecodeValue gets
    // the path put in front of it.
    const Json::Result wrong = Json::Read(R"({"Path": [[1, 2]]})", back);
    EXPECT_EQ(wrong.Error(), "Path[0]: expected {x, y}");
}

TEST(JsonRecord, AdaptorsReadAndWriteAsTheirStoredType) {
    Team team;
    team.Best = &team.Scores[2];
    EXPECT_EQ(Json::Write(team), R"({"BestScore":2,"SharePercent":50})");
    EXPECT_EQ(Json::Write(team, Json::Naming::SnakeCase), R"({"best_score":2,"share_percent":50})");
    team.Best = nullptr;
    EXPECT_EQ(Json::Write(team), R"({"BestScore":null,"SharePercent":50})");
    // With an empty stored value the member counts as null and is skipped.
    EXPECT_EQ(Json::Write(team, Json::Naming::Exact, {.SkipNulls = true}), R"({"SharePercent":50})");

    Team back;
    ASSERT_TRUE(Json::Read(R"({"BestScore": 1, "SharePercent": 25})", back).Ok());
    // The index was turned back into a pointer to the new object's own array.
    EXPECT_EQ(back.Best, &back.Scores[1]);
    EXPECT_FLOAT_EQ(back.Share, 0.25f);
    ASSERT_TRUE(Json::Read(R"({"BestScore": null, "SharePercent": null})", back).Ok());
    EXPECT_EQ(back.Best, nullptr) << "a nullable stored form takes the null";
    EXPECT_FLOAT_EQ(back.Share, 0.25f) << "the others keep their value";
    back.Best = &back.Scores[0];
    // Here Best is set beforehand, so the checks can tell an untouched pointer from one that was
    // reset.
    const Json::Result wrong = Json::Read(R"({"BestScore": "first", "SharePercent": 10})", back);
    EXPECT_EQ(wrong.Error(), "BestScore: expected integer, found string");
    EXPECT_EQ(back.Best, &back.Scores[0]) << "nothing is loaded from a stored form that did not read";
}

TEST(JsonRecord, OrderedMapKeepsFileOrder) {
    Json::OrderedMap<int> weights;
    ASSERT_TRUE(Json::Read(R"({"RedShard": 3, "BlueShard": 1, "ShardBoss": 2, "BlueShard": 5})", weights).Ok());
    std::vector<std::string> keys;
    for (const auto& [key, weight] : weights) keys.push_back(key);
    // The repeated BlueShard keeps its first position, second in the list, and takes the later
    // value.
    EXPECT_EQ(keys, (std::vector<std::string>{"RedShard", "BlueShard", "ShardBoss"}));
    EXPECT_EQ(*weights.Find("BlueShard"), 5);  // a repeated key keeps the last value
}

TEST(JsonValue, InspectsAndConvertsWithoutTheBackend) {
    Json::Value value;
    ASSERT_TRUE(
        Json::Read(R"({"runned": true, "user_score": 12, "big": 18446744073709551615, "f": 2.75, "list": [1, "x"]})",
                   value)
            .Ok());
    ASSERT_TRUE(value.IsObject());
    EXPECT_EQ(value.Size(), 5u);
    EXPECT_TRUE(value.Find("runned")->AsBool());
    EXPECT_EQ(value.Find("user_score")->AsInt(), 12);
    // 18446744073709551615 does not fit a signed 64-bit integer, so it is held as a double and
    // written back rounded as 1.8446744073709552e+19.
    EXPECT_TRUE(value.Find("big")->IsDouble());
    // Conversion to an integer drops the fraction: 2.75 gives 2.
    EXPECT_EQ(value.Find("f")->AsInt(), 2);
    EXPECT_EQ(value.Find("list")->AsArray()[1].AsString(), "x");
    EXPECT_EQ(value.Find("missing"), nullptr);
    // Asking a list for its string gives an empty one, without an exception; asking a number for
    // its object below does throw.
    EXPECT_EQ(value.Find("list")->AsString(), "");
    EXPECT_EQ(Json::Write(value),
              R"({"runned":true,"user_score":12,"big":1.8446744073709552e+19,"f":2.75,"list":[1,"x"]})");

    Stat stat;
    // Goes from record to value and back without any text in between, under the same type checks
    // as a read.
    ASSERT_TRUE(Json::FromValue(Json::ToValue(Stat{3.5f, 4, true}), stat).Ok());
    EXPECT_EQ(stat.UpgradesCount, 4);
    const Json::Result wrong = Json::FromValue(Json::Value("text"), stat);
    EXPECT_EQ(wrong.Error(), "expected object, found string");

    Json::Value number(5);
    EXPECT_THROW(number.AsObject(), std::logic_error);

    // A value holds whole numbers as signed ones: a positive one still reads into an unsigned member.
    Json::Value flags = Json::Value::MakeObject();
    flags["mask"] = Json::Value(4);
    Flags read;
    ASSERT_TRUE(Json::FromValue(flags, read).Ok());
    EXPECT_EQ(read.mask, 4u);
    flags["mask"] = Json::Value(-4);
    // The sign is checked against the member's type, so -4 is refused instead of wrapping to a
    // large unsigned number.
    EXPECT_EQ(Json::FromValue(flags, read).Error(), "mask: number out of range");
}

TEST(JsonEnum, NamesAndParsing) {
    EXPECT_EQ(Json::NameOf(Color::Green), "Green");
    // A number outside the list has no name, and Write at the end of this test falls back to the
    // number itself.
    EXPECT_EQ(Json::NameOf(static_cast<Color>(9)), "");
    EXPECT_EQ(Json::EnumFromName<Color>("DeepBlue"), Color::DeepBlue);
    EXPECT_EQ(Json::EnumFromName<Color>("deepblue"), std::nullopt);
    // The second argument turns on matching without regard to case.
    EXPECT_EQ(Json::EnumFromName<Color>("deepblue", true), Color::DeepBlue);
    Color color = Color::Red;
    // An enum with names can also be read from its number, here 2 for DeepBlue.
    ASSERT_TRUE(Json::Read("2", color).Ok());
    std::optional<Color> maybe = Color::Red;
    ASSERT_TRUE(Json::Read("null", maybe).Ok());
    EXPECT_FALSE(maybe.has_value());
    EXPECT_EQ(color, Color::DeepBlue);
    EXPECT_EQ(Json::Write(static_cast<Color>(9)), "9");
}

}  // namespace JsonTest
