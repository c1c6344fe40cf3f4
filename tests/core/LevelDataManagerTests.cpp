/*
 * Checks how level files, their tutorials and the chain manifests are turned from stored text into
 * game data. The first tests call the JSON converters directly; the later ones write files into
 * the device and built-in roots, ask the manager for a level or manifest, and await the task.
 * Three outcomes are kept apart throughout: a loaded value, none with or without a log line, and
 * an exception from the task. The cached calls remember the first two until ClearCache, so a test
 * that rewrites a file must either use the uncached calls or take a new level id.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "LevelsFixture.h"
#include "core/Levels/LevelDataCheck.h"
#include "core/Levels/LevelDataJsonConverter.h"
#include "core/Levels/VectorIntConverter.h"
#include "core/Tutorials/TutorialDataJsonConverter.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"

namespace Tidewell::Game {
namespace {

using Testing::GzipText;
using Testing::LevelText;

// gtest builds a new fixture object for each test, so replacing the manager or filling its cache
// in one test does not reach the next.
class LevelLoading : public ::testing::Test, public Testing::LevelsFixture {};

TEST_F(LevelLoading, KeysAndEnemyNamesMatchInAnyCase) {
    // "$id" and "extra" belong to no member; the reader has to skip them, the array included,
    // without failing the level.
    const std::string camel = R"({"wawes": [{"enemyCount": 2, "enemies": {"blueShard": 0.5, "redShard": 0.5}}],
        "startWaweNumber": 7, "wawesCount": 1, "$id": "1", "extra": [1, 2]})";
    const std::string declared = R"({"Wawes": [{"EnemyCount": 2, "Enemies": {"BlueShard": 0.5, "RedShard": 0.5}}],
        "StartWaweNumber": 7, "WawesCount": 1})";
    // Enemy names are map keys here, not member names, so they need their own matching without
    // regard to case: both "blueshard" and "REDSHARD" must be found.
    const std::string lower = R"({"wawes": [{"enemycount": 2, "enemies": {"blueshard": 0.5, "REDSHARD": 0.5}}],
        "startwawenumber": 7, "wawescount": 1})";
    for (const auto& text : {camel, declared, lower}) {
        auto data = LevelDataManager::ParseJSON<LevelData>(text, LevelDataJsonConverter::Settings);
        ASSERT_TRUE(data) << text;
        EXPECT_EQ(data->StartWaweNumber, 7);
        ASSERT_EQ(data->Wawes.size(), 1U);
        EXPECT_EQ(data->Wawes[0].EnemyCount, 2);
        const Json::OrderedMap<float, EnemyType> expected{{EnemyType::BlueShard, 0.5F}, {EnemyType::RedShard, 0.5F}};
        EXPECT_EQ(data->Wawes[0].Enemies, expected);
    }
}

TEST_F(LevelLoading, EmptyTextIsNoneUnloggedAndMalformedIsOneLine) {
    Engine::LogCapture log;
    // Empty text and no text both mean that there is nothing to parse, so neither may leave a line
    // in the log. Only the broken text further down does.
    EXPECT_FALSE(LevelDataManager::ParseJSON<LevelData>(std::string(), LevelDataJsonConverter::Settings));
    EXPECT_FALSE(LevelDataManager::ParseJSON<LevelData>(std::nullopt, LevelDataJsonConverter::Settings));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(
        LevelDataManager::ParseJSON<LevelData>(std::string("{\"wawes\": [}"), LevelDataJsonConverter::Settings));
    EXPECT_EQ(log.Lines().size(), 1U);
    EXPECT_EQ(log.Count("Unable to parse json data: "), 1);
}

TEST_F(LevelLoading, VectorsReadNullAsZeroAndWriteObjects) {
    // The cells start as (5, 5) so that null has to overwrite them. A reader that merely skipped
    // null would leave the old value, and a fresh (0, 0) would hide that.
    std::vector<Render::Vector2Int> cells{{5, 5}, {5, 5}};
    ASSERT_TRUE(Json::Read(R"([null, {"x": 3, "y": -4, "z": 9}])", cells, Json::Naming::CamelCase));
    EXPECT_EQ(cells[0], (Render::Vector2Int{0, 0}));
    EXPECT_EQ(cells[1], (Render::Vector2Int{3, -4}));
    EXPECT_EQ(Json::Write(Render::Vector3Int{1, 2, 3}), R"({"x":1,"y":2,"z":3})");

    // Built with these flags the converter declines two-part vectors: it writes null in place of
    // the object, and its Read returns false even though the text is well formed.
    const VectorIntConverter onlyThree(false, true);
    Json::Writer writer(Json::Naming::Exact, {});
    const Render::Vector2Int cell{1, 2};
    onlyThree.Write(writer, &cell);
    EXPECT_EQ(writer.TakeText(), "null");
    Json::Reader reader(std::string_view(R"({"x": 1, "y": 2})"), Json::Naming::Exact);
    Render::Vector2Int read;
    EXPECT_FALSE(onlyThree.Read(reader, read));
}

TEST_F(LevelLoading, TutorialRecordsWriteEveryMemberInOrderAndReadEnumsAnyWay) {
    // Only a few members are set, so that the expected text also shows the defaults. Unset
    // optional members are written as null rather than left out, enums as their names, and a whole
    // float keeps its fraction: 2 becomes 2.0.
    TutorialData record;
    record.Move = 2;
    record.Options.emplace();
    record.Options->SlotPointerExtended =
        std::vector<GameTutorialOptions::SlotPointerData>{{{1, 2}, PointerOrientation::Left}};
    record.Options->Narrator = NarratorData{"Hi", {1.5F, 2}, "", ""};
    const std::string text = Json::Write(record, TutorialDataJsonConverter::Settings);
    EXPECT_EQ(text, R"({"move":2,"options":{"mechanics":null,"slotPointer":null,)"
                    R"("slotPointerExtended":[{"slotPointer":{"x":1,"y":2},"orientation":"Left"}],"activeSlots":null,)"
                    R"("lightedSlots":null,"exitCondition":"Click","hint":null,"preventToggleMoving":false,)"
                    R"("withPause":false,"blackout":false,"narrator":{"speech":"Hi","position":{"x":1.5,"y":2.0},)"
                    R"("confirmText":"","image":""},"elementPointer":null,"pulledElements":null}})");

    std::vector<TutorialData> read;
    // Enums are given here as numbers and as names in other cases: exitCondition 2 reads as Move,
    // orientation 1 as Right, and "bottom" as Bottom. The null slotPointer and the unknown member
    // must not fail the record.
    ASSERT_TRUE(Json::Read(R"([{"Move": 1, "options": {"exitCondition": 2, "activeSlots": [],
        "slotPointerExtended": [{"orientation": "bottom", "slotPointer": null}], "unknown": 1}},
        {"move": 3, "options": {"ExitCondition": "confirm", "elementPointer": {"orientation": 1}}}])",
                           read, TutorialDataJsonConverter::Settings));
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0].Options->ExitCondition, ExitConditionType::Move);
    // An empty list and an absent one stay different: activeSlots was given as [] and so holds a
    // list without cells, while hint was not given and holds nothing.
    ASSERT_TRUE(read[0].Options->ActiveSlots);
    EXPECT_TRUE(read[0].Options->ActiveSlots->empty());
    EXPECT_FALSE(read[0].Options->Hint);
    EXPECT_EQ((*read[0].Options->SlotPointerExtended)[0].Orientation, PointerOrientation::Bottom);
    EXPECT_EQ(read[1].Options->ExitCondition, ExitConditionType::Confirm);
    EXPECT_EQ(read[1].Options->ElementPointer->Orientation, PointerOrientation::Right);
}

TEST_F(LevelLoading, ReadsTheLevelFileAndItsTutorials) {
    const auto chain = DeviceChain("main");
    // The file name is the level id and the cohort, so 12_3 answers a request for level 12 in
    // cohort 3. The tutorial lies beside it under the same stem.
    device.Write("Levels/main/12_3.json", LevelText(2, 555));
    const std::string tutorial = R"([{"move": 1, "options": {"hint": [{"x": 0, "y": 0}]}}])";
    device.Write("Levels/main/12_3.tutorial.json.gzx", GzipText(tutorial));
    auto level = Await(manager->LoadLevelDataAsync(12, 3, "main", LevelDataSource::DeviceLevelsStorage, nullptr));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Id, 12);
    EXPECT_EQ(level->Cohort, 3);
    EXPECT_FALSE(level->Hard);
    EXPECT_EQ(level->Data.System.Time, 555);
    ASSERT_EQ(level->Tutorials.size(), 1U);
    EXPECT_EQ(level->Tutorials[0].Move, 1);

    device.Write("Levels/main/13_0.json", LevelText(1));
    // A tutorial file of zero bytes counts as no tutorials and the level still loads. Bytes that
    // are present but are not gzip fail the whole task instead, as
    // DamagedTutorialStreamFailsTheTaskAndCachesNothing shows.
    device.Write("Levels/main/13_0.tutorial.json.gzx", "");
    auto untutored = Await(manager->LoadLevelDataAsync(13, 0, "main", LevelDataSource::DeviceLevelsStorage, nullptr));
    ASSERT_TRUE(untutored);
    EXPECT_TRUE(untutored->Tutorials.empty());
}

TEST_F(LevelLoading, AnyTriesDeviceThenBuiltInEachWithTheCohortThenZero) {
    builtIn.Write("Levels/main/5_0.json", LevelText(1, 10));
    // Cohort 2 is asked for, but only the built-in file of cohort 0 exists, so the search runs to
    // its last candidate. The level reports the cohort of the file that was found, not the one
    // requested.
    auto level = Await(manager->LoadLevelDataAsync(5, 2, "main", LevelDataSource::Any, nullptr));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Cohort, 0);
    EXPECT_EQ(level->Data.System.Time, 10);

    // Each earlier candidate wins over the later ones, in this order.
    builtIn.Write("Levels/main/5_2.json", LevelText(1, 20));
    // Files are added from the weakest candidate to the strongest, and the times 10, 20, 30 and 40
    // tell which one was read. The device copy of cohort 0 (30) beats the built-in copy of the
    // requested cohort (20): storage is decided before cohort. The uncached call is needed here,
    // as a cached one would keep returning the first answer.
    EXPECT_EQ(Await(manager->LoadLevelDataAsync(5, 2, "main", LevelDataSource::Any, nullptr))->Data.System.Time, 20);
    device.Write("Levels/main/5_0.json", LevelText(1, 30));
    EXPECT_EQ(Await(manager->LoadLevelDataAsync(5, 2, "main", LevelDataSource::Any, nullptr))->Data.System.Time, 30);
    device.Write("Levels/main/5_2.json", LevelText(1, 40));
    auto first = Await(manager->LoadLevelDataAsync(5, 2, "main", LevelDataSource::Any, nullptr));
    EXPECT_EQ(first->Data.System.Time, 40);
    EXPECT_EQ(first->Cohort, 2);

    // The device alone never looks at the built-in copy.
    builtIn.Write("Levels/main/6_0.json", LevelText(1));
    EXPECT_FALSE(Await(manager->LoadLevelDataAsync(6, 0, "main", LevelDataSource::DeviceLevelsStorage, nullptr)));
    EXPECT_TRUE(Await(manager->LoadLevelDataAsync(6, 0, "main", LevelDataSource::BuiltInLevelsStorage, nullptr)));
}

TEST_F(LevelLoading, CachedNoneStaysNoneUntilClearCache) {
    // These two calls come before any file exists, so that a miss is what gets cached. The files
    // written next must stay unseen until the cache is cleared.
    EXPECT_FALSE(Await(manager->LoadLevelDataCachedAsync(3, 0, "main", LevelDataSource::Any)));
    EXPECT_FALSE(Await(manager->LoadManifestCachedAsync("main", LevelDataSource::Any)));
    device.Write("Levels/main/3_0.json", LevelText(1));
    device.Write("Levels/main/manifest.json", R"({"time": 5, "max_level": 3})");
    EXPECT_FALSE(Await(manager->LoadLevelDataCachedAsync(3, 0, "main", LevelDataSource::Any)));
    EXPECT_FALSE(Await(manager->LoadManifestCachedAsync("main", LevelDataSource::Any)));
    manager->ClearCache();
    auto level = Await(manager->LoadLevelDataCachedAsync(3, 0, "main", LevelDataSource::Any));
    ASSERT_TRUE(level);
    // The second request has to give back the stored result, equal to the first.
    EXPECT_EQ(Await(manager->LoadLevelDataCachedAsync(3, 0, "main", LevelDataSource::Any)), level);
    EXPECT_EQ(Await(manager->LoadManifestCachedAsync("main", LevelDataSource::Any))->MaxLevel, 3);
}

TEST_F(LevelLoading, DamagedTutorialStreamFailsTheTaskAndCachesNothing) {
    device.Write("Levels/main/4_0.json", LevelText(1));
    device.Write("Levels/main/4_0.tutorial.json.gzx", "not gzip at all");
    auto task = manager->LoadLevelDataCachedAsync(4, 0, "main", LevelDataSource::DeviceLevelsStorage);
    // The damage surfaces when the task is awaited, not as none with a log line.
    EXPECT_THROW(Await(task), std::exception);
    // Once the bad file is gone the same cached request succeeds without ClearCache. A task that
    // threw therefore leaves no entry, whereas a result of none is remembered.
    std::filesystem::remove(DeviceChain("main") / "4_0.tutorial.json.gzx");
    EXPECT_TRUE(Await(manager->LoadLevelDataCachedAsync(4, 0, "main", LevelDataSource::DeviceLevelsStorage)));
}

TEST_F(LevelLoading, PrepareTutorialDataTurnsStoredCellsIntoBoardCells) {
    TutorialData record;
    record.Options.emplace();
    record.Options->Hint = std::vector<Render::Vector2Int>{{0, 0}, {3, 4}};
    record.Options->SlotPointer = Render::Vector2Int{3, 4};
    record.Options->SlotPointerExtended = std::vector<GameTutorialOptions::SlotPointerData>{{{0, 0}, {}}};
    // With 9 as the argument a stored cell (x, y) becomes (x + 1, 9 - y): (0, 0) turns into (1, 9)
    // and (3, 4) into (4, 5). The vertical axis is flipped as well as shifted.
    TutorialData& same = manager->PrepareTutorialData(9, record);
    // The record is changed in place and returned by reference, so preparing the same record twice
    // would convert its cells twice.
    EXPECT_EQ(&same, &record);
    EXPECT_EQ(*record.Options->Hint, (std::vector<Render::Vector2Int>{{1, 9}, {4, 5}}));
    EXPECT_EQ(*record.Options->SlotPointer, (Render::Vector2Int{4, 5}));
    EXPECT_EQ((*record.Options->SlotPointerExtended)[0].SlotPointer, (Render::Vector2Int{1, 9}));
    // Lists that were absent stay absent; conversion does not create empty ones.
    EXPECT_FALSE(record.Options->ActiveSlots);
    EXPECT_FALSE(record.Options->LightedSlots);

    LevelData data;
    EXPECT_EQ(&manager->PrepareLevelData(data, 1), &data);
    EXPECT_EQ(&manager->ShuffleLevelData(data, 2), &data);
    // The picks are the indices of the weights above zero: of 0, 0.5, -1 and 2 only those at 1 and
    // 3 remain.
    EXPECT_EQ(LevelDataManager::GeneratePicks({0, 0.5F, -1, 2}), (std::vector<int>{1, 3}));
    player.Level = 7;
    // The answer depends on the player's current level: it holds for level 7 while the player is
    // at 7, and not for 8.
    EXPECT_TRUE(manager->ShouldForceColor(data, 7));
    EXPECT_FALSE(manager->ShouldForceColor(data, 8));
}

// Level files from outside that the battle could not play, or could win at once, are failed loads.
TEST_F(LevelLoading, LevelsThatFailTheChecksAreFailedLoads) {
    struct Case {
        const char* name;
        std::string text;
        bool playable;
    };
    // This wave passes the checks, so a case built from it fails only through the fields that
    // follow the list.
    const std::string wave = R"({"enemyCount": 2, "enemies": {"redShard": 1}, "dely": 1})";
    auto level = [](const std::string& wawes, const std::string& rest) {
        return R"({"wawes": [)" + wawes + "], " + rest + "}";
    };
    // Each failing case breaks one rule. A star threshold may equal the wave count, as in "valid"
    // with 2 and 2, but not exceed it. The last case loads because its empty wave is the second
    // while wawesCount is 1: waves past the count are not held to the enemy rules. The same zero
    // in the first wave fails the level.
    const std::vector<Case> cases = {
        {"valid", level(wave + "," + wave, R"("wawesCount": 2, "wawesForThreeStar": 2)"), true},
        {"count above list", level(wave, R"("wawesCount": 2)"), false},
        {"count zero", level(wave, R"("wawesCount": 0)"), false},
        {"no waves", level("", R"("wawesCount": 0)"), false},
        {"negative threshold", level(wave, R"("wawesCount": 1, "wawesForOneStar": -1)"), false},
        {"threshold above count", level(wave, R"("wawesCount": 1, "wawesForTwoStar": 2)"), false},
        {"negative start", level(wave, R"("wawesCount": 1, "startWaweNumber": -3)"), false},
        {"negative delay", level(R"({"enemyCount": 2, "enemies": {"redShard": 1}, "dely": -1})", R"("wawesCount": 1)"),
         false},
        {"no enemies", level(R"({"enemyCount": 0, "enemies": {"redShard": 1}})", R"("wawesCount": 1)"), false},
        {"negative enemies", level(R"({"enemyCount": -2, "enemies": {"redShard": 1}})", R"("wawesCount": 1)"), false},
        {"no weights", level(R"({"enemyCount": 2, "enemies": {}})", R"("wawesCount": 1)"), false},
        {"zero weights", level(R"({"enemyCount": 2, "enemies": {"redShard": 0}})", R"("wawesCount": 1)"), false},
        {"negative weight",
         level(R"({"enemyCount": 2, "enemies": {"redShard": -1, "blueShard": 1}})", R"("wawesCount": 1)"), false},
        {"unknown kind", level(R"({"enemyCount": 2, "enemies": {"7": 1}})", R"("wawesCount": 1)"), false},
        {"empty wave that never starts", level(wave + R"(, {"enemyCount": 0})", R"("wawesCount": 1)"), true},
    };
    // Each case takes its own id because the cached call remembers results by level. A shared id
    // would hand every later case the answer of the first.
    int id = 1;
    for (const auto& c : cases) {
        device.Write("Levels/main/" + std::to_string(id) + "_0.json", c.text);
        Engine::LogCapture log;
        auto loaded = Await(manager->LoadLevelDataCachedAsync(id, 0, "main", LevelDataSource::DeviceLevelsStorage));
        EXPECT_EQ(static_cast<bool>(loaded), c.playable) << c.name;
        if (!c.playable) {
            // The message gives the path below the storage root, then the reason. The reason
            // itself is left open here.
            EXPECT_TRUE(log.Contains("Unable to load level Levels/main/" + std::to_string(id) + "_0.json: ")) << c.name;
            // Remembered as none.
            device.Write("Levels/main/" + std::to_string(id) + "_0.json", LevelText(1));
            // The file now holds a valid level, so only the remembered failure can still produce
            // none.
            EXPECT_FALSE(Await(manager->LoadLevelDataCachedAsync(id, 0, "main", LevelDataSource::DeviceLevelsStorage)));
        }
        ++id;
    }
}

TEST_F(LevelLoading, AnEmptyLevelFileIsALoggedFailedLoadAndAMissingOneIsSilent) {
    builtIn.Write("Levels/main/1_0.json", "");
    Engine::LogCapture log;
    EXPECT_FALSE(Await(manager->LoadLevelDataAsync(1, 0, "main", LevelDataSource::Any, nullptr)));
    // The whole log is compared, so exactly one line is allowed. Cohort 0 is both the requested
    // cohort and the fallback, yet the file is reported once. This message names the full path,
    // unlike the ones for levels that fail the checks.
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"Unable to load level " + (BuiltInChain("main") / "1_0.json").string() +
                                       ": the file is empty"});
    log.Clear();
    EXPECT_FALSE(Await(manager->LoadLevelDataAsync(2, 0, "main", LevelDataSource::Any, nullptr)));
    EXPECT_TRUE(log.Lines().empty());

    // An empty device copy is reported, and the built-in one is played.
    device.Write("Levels/main/3_0.json", "");
    builtIn.Write("Levels/main/3_0.json", LevelText(1, 33));
    auto level = Await(manager->LoadLevelDataAsync(3, 0, "main", LevelDataSource::Any, nullptr));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Data.System.Time, 33);
    // Falling back does not hide the problem: the device file is still reported, once, although
    // the level was loaded from the other root.
    EXPECT_EQ(log.Count((DeviceChain("main") / "3_0.json").string() + ": the file is empty"), 1);
}

// The map and the play button size themselves by a manifest's max_level: a stored or built-in manifest whose
// counts no chain could have is a failed load, one error naming the file and the field.
TEST_F(LevelLoading, ManifestsWithCountsNoChainCanHaveAreFailedLoadsNamingTheField) {
    struct Case {
        std::string text;
        const char* fault;  // none: it loads
    };
    // Both sides of the upper limit are covered: max_level 10000 loads and 10001 does not. The
    // first text also shows that zero sizes and empty bundle fields are valid.
    const std::vector<Case> cases = {
        {R"({"time":1638868497,"max_level":199,"bundle_size":0,"bundle_prefix":"","bundle_hashes":{}})", nullptr},
        {R"({"time": 1, "max_level": 10000})", nullptr},
        {R"({"time": 1, "max_level": -2147483640})", "max_level -2147483640 is outside 0..10000"},
        {R"({"time": 1, "max_level": 10001})", "max_level 10001 is outside 0..10000"},
        {R"({"time": -5, "max_level": 10})", "time -5 is negative"},
        {R"({"time": 1, "max_level": 10, "bundle_size": 2147483647})", "bundle_size 2147483647 is outside"},
    };
    for (const auto source : {LevelDataSource::BuiltInLevelsStorage, LevelDataSource::DeviceLevelsStorage}) {
        const auto& root = source == LevelDataSource::BuiltInLevelsStorage ? builtIn : device;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            // The same file is overwritten for each case, which works only because
            // LoadManifestAsync reads it again on every call.
            root.Write("Levels/main/manifest.json", c.text);
            Engine::LogCapture log;
            const auto manifest = Await(manager->LoadManifestAsync("main", source));
            EXPECT_EQ(manifest != nullptr, c.fault == nullptr);
            if (c.fault) {
                ASSERT_EQ(log.Lines().size(), 1u);
                // rfind with position 0 matches only at the start of the line, so this is a prefix
                // test. It lets the bundle_size case leave out the limits that follow "is
                // outside".
                EXPECT_EQ(log.Lines()[0].rfind(
                              "Unable to load manifest Levels/main/manifest.json: " + std::string(c.fault), 0),
                          0u)
                    << log.Lines()[0];
            }
        }
    }
}

TEST_F(LevelLoading, AddressRootsAreFetchedAndGzxBytesDecompressed) {
    Testing::FileServer server({{"/assets/Levels/main/2_0.json", LevelText(1, 77)},
                                {"/assets/Levels/main/2_0.tutorial.json.gzx", GzipText(R"([{"move": 4}])")}});
    // The new manager takes a web address as its built-in root and keeps the device folder, so the
    // same BuiltInLevelsStorage request now goes over HTTP.
    manager = std::make_unique<LevelDataManager>(player, device.Path(), server.Base() + "/assets", *http, "");
    auto level = Await(manager->LoadLevelDataAsync(2, 0, "main", LevelDataSource::BuiltInLevelsStorage, nullptr));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Data.System.Time, 77);
    ASSERT_EQ(level->Tutorials.size(), 1U);
    EXPECT_EQ(level->Tutorials[0].Move, 4);

    Engine::LogCapture log;
    // A missing file on a server is logged with its status, whereas a missing local file is
    // silent. Both give none.
    EXPECT_FALSE(Await(manager->LoadLevelDataAsync(3, 0, "main", LevelDataSource::BuiltInLevelsStorage, nullptr)));
    EXPECT_TRUE(log.Contains("Unable load file " + server.Base() + "/assets/Levels/main/3_0.json: HTTP status 404"));
}

}  // namespace
}  // namespace Tidewell::Game
