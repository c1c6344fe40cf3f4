// The map's build: its size from the manifest, the records of its locations and the sequence it chooses.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lobby/Map/MapBuilder.h"
#include "platform/engine/Log.h"

namespace Tidewell::Meta {
namespace {

// Each setting differs by index: location 0 rewards 100, location 1 rewards 200, and so on. A test
// can therefore tell from HardCurrency alone which location a bonus came from. Passing levels as 0
// gives locations without any level, and count 0 leaves the card list empty.
MetaGame Configured(int count, int levels = 15) {
    MetaGameSettings settings;
    for (int i = 0; i < count; ++i) {
        LocationPrototype prototype;
        prototype.Sid = "loc_" + std::to_string(i);
        prototype.Id = i;
        prototype.Name = "Place" + std::to_string(i);
        prototype.LevelsCount = levels;
        prototype.LocationUnlockReward.HardCurrency = 100 * (i + 1);
        settings.LocationCards.push_back(prototype);
    }
    return MetaGame(settings);
}

enum class Entry { First, Won, Lost, Replay, Reload };

// An empty result stands for a lobby entered without any options, which BuildFor passes on as a
// null pointer. Won sets both Win and LevelUp, while Replay sets only Win: a level was won but the
// player's level did not rise.
std::optional<LobbySceneOptions> OptionsFor(Entry entry) {
    LobbySceneOptions options;
    switch (entry) {
        case Entry::First:
            return std::nullopt;
        case Entry::Won:
            options.Win = options.LevelUp = true;
            break;
        case Entry::Lost:
            break;
        case Entry::Replay:
            options.Win = true;
            break;
        case Entry::Reload:
            break;
    }
    return options;
}

// A negative manifestMax passes a null manifest, whereas 0 or more passes a real one with that
// last level. The manifest and the options are locals handed over by address, so the pointers are
// good only until Build returns.
MapBuild BuildFor(const MetaGame& metaGame, int manifestMax, int level, Entry entry,
                  const std::map<int, int>& completed = {}) {
    Game::LevelsManifest manifest;
    manifest.MaxLevel = manifestMax;
    auto options = OptionsFor(entry);
    return MapBuilder::Build(manifestMax >= 0 ? &manifest : nullptr, metaGame, {level, "me", &completed},
                             options ? &*options : nullptr, nullptr);
}

struct SizeCase {
    const char* name;
    int configured;
    int manifestMax;  // -1: no manifest
    int locations;    // without the final one
    int maxLevel;
};

class MapSizeTest : public ::testing::TestWithParam<SizeCase> {};

// The extra entry at the back is the final location, recognised by its flag, its name and the id
// -1. It is counted in the list but adds no chips, so the chip total is 15 for each ordinary
// location.
TEST_P(MapSizeTest, LocationCountAndLastLevel) {
    const SizeCase& c = GetParam();
    MetaGame metaGame = Configured(c.configured);
    MapBuild map = BuildFor(metaGame, c.manifestMax, 5, Entry::First);
    ASSERT_TRUE(map.Ok());
    EXPECT_EQ(map.MaxLevel, c.maxLevel);
    ASSERT_EQ(static_cast<int>(map.Locations.size()), c.locations + 1);
    EXPECT_TRUE(map.Locations.back().FinalLocation);
    EXPECT_EQ(map.Locations.back().LocationName, "Final");
    EXPECT_EQ(map.Locations.back().Id, -1);
    int chips = 0;
    for (const auto& location : map.Locations) chips += static_cast<int>(location.Levels.size());
    EXPECT_EQ(chips, c.locations * 15);
}

// With 15 levels to a location, 100 / 15 gives 6 whole locations, and the last level falls back to
// 6 * 15 = 90. A manifest of 150 needs 10 locations though only 3 are configured. Without a
// manifest the configuration decides: 4 * 15 = 60. A manifest of 10 fills no location, which
// leaves only the final one.
INSTANTIATE_TEST_SUITE_P(Cases, MapSizeTest,
                         ::testing::Values(SizeCase{"RemainderDropped", 6, 100, 6, 90},
                                           SizeCase{"MoreThanConfigured", 3, 150, 10, 150},
                                           SizeCase{"NoManifest", 4, -1, 4, 60},
                                           SizeCase{"ManifestBelowOneLocation", 3, 10, 0, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

struct SequenceCase {
    const char* name;
    int level;
    Entry entry;
    AfterLevelSequence sequence;
};

class MapSequenceChoiceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(MapSequenceChoiceTest, ChoosesOneSequence) {
    const SequenceCase& c = GetParam();
    // Six locations of 15 levels match the manifest's 90 exactly, so 16 opens the second location
    // and 91 is the first level past the end.
    MetaGame metaGame = Configured(6);
    MapBuild map = BuildFor(metaGame, 90, c.level, c.entry);
    ASSERT_TRUE(map.Ok());
    EXPECT_EQ(map.Sequence, c.sequence);
}

// The level is the one the player has reached, so a win at 16 means that 15 was just beaten and a
// location boundary was crossed. At 7 the marker only moves on from chip 6. Level 1 has no chip
// before it, so even a win chooses nothing there. The other rows keep a level that could trigger a
// sequence and vary the entry instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapSequenceChoiceTest,
    ::testing::Values(SequenceCase{"UnlockAtSecondLocation", 16, Entry::Won, AfterLevelSequence::Unlock},
                      SequenceCase{"MoveInsideLocation", 7, Entry::Won, AfterLevelSequence::MoveAvatar},
                      SequenceCase{"FinishBeyondLastLevel", 91, Entry::Won, AfterLevelSequence::Finish},
                      SequenceCase{"NothingOnLevelOne", 1, Entry::Won, AfterLevelSequence::None},
                      SequenceCase{"NothingAfterLoss", 7, Entry::Lost, AfterLevelSequence::None},
                      SequenceCase{"NothingAfterReplay", 16, Entry::Replay, AfterLevelSequence::None},
                      SequenceCase{"NothingOnFirstEntry", 16, Entry::First, AfterLevelSequence::None},
                      SequenceCase{"NothingAfterReload", 16, Entry::Reload, AfterLevelSequence::None}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(MapBuilderTest, WonLevelSixteenUnlocksTheSecondLocation) {
    MetaGame metaGame = Configured(6);
    MapBuild map = BuildFor(metaGame, 90, 16, Entry::Won);
    const auto& first = map.Locations[0];
    const auto& second = map.Locations[1];
    EXPECT_TRUE(first.WillComplete);
    EXPECT_FALSE(first.IsLocked);
    // There is no location before the first one whose reward it could hand out.
    EXPECT_EQ(first.LocationUnlockBonus, nullptr);
    EXPECT_TRUE(second.WillUnlock);
    // The record is both locked and about to unlock: it holds the state before the sequence has
    // played.
    EXPECT_TRUE(second.IsLocked);
    EXPECT_TRUE(second.HasIsland);
    // The second location's bonus is the first location's reward.
    ASSERT_NE(second.LocationUnlockBonus, nullptr);
    EXPECT_EQ(second.LocationUnlockBonus->HardCurrency, 100);
    // Of the locked ones only the next carries the island.
    EXPECT_TRUE(map.Locations[2].IsLocked);
    EXPECT_TRUE(map.Locations[2].HasIsland);
    EXPECT_FALSE(map.Locations[3].HasIsland);
    // Chips count on across locations, so the second location's front chip is level 15 + 1 = 16,
    // the player's own. Level 17 right after it is still closed.
    EXPECT_TRUE(second.Levels.front().WithAvatar);
    EXPECT_TRUE(second.Levels.front().IsAviable);
    EXPECT_FALSE(second.Levels[1].IsAviable);
}

TEST(MapBuilderTest, BeyondTheLastLevelEveryChipIsOpenAndTheLastCarriesTheMarker) {
    MetaGame metaGame = Configured(6);
    MapBuild map = BuildFor(metaGame, 90, 91, Entry::Won);
    const auto& final = map.Locations.back();
    EXPECT_TRUE(final.WillUnlock);
    EXPECT_TRUE(final.IsFinished);
    EXPECT_TRUE(final.HasIsland);
    ASSERT_NE(final.LocationUnlockBonus, nullptr);
    EXPECT_EQ(final.LocationUnlockBonus->HardCurrency, 600);  // the last location's reward
    // The markers are counted because the check inside the loop would also pass if no chip carried
    // one.
    int markers = 0;
    for (const auto& location : map.Locations) {
        for (const auto& chip : location.Levels) {
            EXPECT_TRUE(chip.IsAviable) << chip.Level;
            if (chip.WithAvatar) {
                ++markers;
                EXPECT_EQ(chip.Level, 90);
            }
        }
    }
    EXPECT_EQ(markers, 1);
}

TEST(MapBuilderTest, RepeatedLocationsTakeTheirPositionAsIdAndLeaveTheConfigurationAlone) {
    MetaGame metaGame = Configured(3);
    // Both visits build from the same MetaGame. If a build wrote a position into the shared
    // configured record, Locations[2].Id would no longer be 2 here or on the second visit.
    for (int visit = 0; visit < 2; ++visit) {
        MapBuild map = BuildFor(metaGame, 150, 5, Entry::First);
        ASSERT_EQ(map.Locations.size(), 11u);
        EXPECT_EQ(map.Locations[2].Id, 2);
        // Positions 3 to 9 lie past the three configured locations and reuse the last one, so they
        // keep its name and level count but take their own position as id. The final location
        // makes the eleventh.
        for (int i = 3; i < 10; ++i) {
            EXPECT_EQ(map.Locations[static_cast<std::size_t>(i)].Id, i);
            EXPECT_EQ(map.Locations[static_cast<std::size_t>(i)].LocationName, "Place2");
            EXPECT_EQ(map.Locations[static_cast<std::size_t>(i)].Levels.size(), 15u);
        }
        // The bonus comes from position 8, itself a repeat of configured location 2, whose reward
        // is 100 * 3 = 300.
        EXPECT_EQ(map.Locations[9].LocationUnlockBonus->HardCurrency, 300);
        EXPECT_EQ(metaGame.Locations[2].Id, 2);
    }
    EXPECT_EQ(MapBuilder::GetLocation(metaGame, 7).Id, 7);
    EXPECT_EQ(MapBuilder::GetLocation(metaGame, 7).Name, "Place2");
    EXPECT_EQ(MapBuilder::GetLocation(metaGame, 1).Id, 1);
}

TEST(MapBuilderTest, StarsComeOnlyFromCompletedLevels) {
    MetaGame metaGame = Configured(2);
    MapBuild map = BuildFor(metaGame, -1, 10, Entry::First, {{4, 3}});
    // Chips are indexed from 0, so Levels[3] is level 4, the one completed with 3 stars.
    EXPECT_EQ(map.Locations[0].Levels[3].Stars, 3);
    EXPECT_EQ(map.Locations[0].Levels[4].Stars, 0);  // below the player's level, never completed
}

TEST(MapBuilderTest, LocationsWithoutLevelsStopTheBuildWithOneError) {
    std::vector<std::string> errors;
    // The errors are expected here, so the console stays quiet until the end. The checks before it
    // is switched back on are EXPECTs, because a failing ASSERT would return early and leave it
    // off for later tests.
    Engine::Log::SetConsole(false);
    auto listener = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& message) {
        if (level == Engine::LogLevel::Error) errors.push_back(message);
    });
    // The order matters for the messages below: first locations with zero levels, then no
    // locations at all.
    for (const MetaGame& metaGame : {Configured(2, 0), Configured(0)}) {
        MapBuild map = BuildFor(metaGame, 90, 16, Entry::Won);
        EXPECT_FALSE(map.Ok());
        EXPECT_TRUE(map.Locations.empty());
        EXPECT_EQ(map.Sequence, AfterLevelSequence::None);
    }
    // The listener holds a reference to the local errors vector, so it is disconnected before that
    // vector goes away.
    listener.Disconnect();
    Engine::Log::SetConsole(true);
    // Two builds and two errors mean one message for each. The ASSERT also guards the indexing
    // that follows.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("the first location has no levels"), std::string::npos);
    EXPECT_NE(errors[1].find("no location is configured"), std::string::npos);
}

}  // namespace
}  // namespace Tidewell::Meta
