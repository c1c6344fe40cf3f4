// The region map as the lobby opens it: chips and their states, clicks, where it scrolls, what it reports
// about the player's level being in view, and the faults it must survive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Windows/LostConnectionWindow.h"
#include "lobby/Map/LocationCloudShadows.h"
#include "platform/engine/Task.h"
#include "tests/lobby/MapSceneFixture.h"

namespace Tidewell::Testing {
namespace {

using Meta::LevelView;

// Adds nothing to the fixture; it gives these tests a suite name of their own, apart from the
// suite with the failing level source.
class MapTest : public MapScene {};

// A missing node counts as not shown, so an EXPECT_FALSE on this also passes when the node doesn't
// exist.
bool Shown(Engine::Node* node) { return node != nullptr && node->ActiveInHierarchy(); }
std::string SpriteOf(Engine::Node& node) { return node.GetComponent<UI::Image>()->SpriteSetting().Name(); }

TEST_F(MapTest, ChipsShowClosedOpenAndCompletedLevels) {
    player->Level = 7;
    // Pairs of level and stars: level 6 has two, so its second star shows and its third does not.
    player->CompletedLevels = {{5, 3}, {6, 2}};
    OpenMap();
    // Six locations of 15 levels each. The second location therefore starts at level 16.
    ASSERT_EQ(Mediator().MaxLevel(), 90);
    LevelView* done = Chip("0", 6);
    LevelView* mine = Chip("0", 7);
    LevelView* closed = Chip("0", 8);
    ASSERT_TRUE(done && mine && closed);
    EXPECT_EQ(SpriteOf(done->GetNode()), "Completed");
    EXPECT_TRUE(Shown(done->GetNode().Find("Stars/Star2")));
    EXPECT_FALSE(Shown(done->GetNode().Find("Stars/Star3")));
    EXPECT_FALSE(Shown(done->GetNode().Find("PlayerIcon")));
    EXPECT_EQ(SpriteOf(mine->GetNode()), "Opened");
    EXPECT_TRUE(Shown(mine->GetNode().Find("PlayerIcon")));
    EXPECT_FALSE(Shown(mine->GetNode().Find("Stars/Star1")));
    EXPECT_EQ(SpriteOf(closed->GetNode()), "Locked");
    EXPECT_FALSE(closed->GetNode().GetComponent<UI::Button>()->Interactable());
    EXPECT_EQ(closed->GetNode().Find("Number/Label")->GetComponent<UI::Label>()->Text(), "8");
    // The next location is drawn locked, the player's is not.
    EXPECT_FALSE(Shown(Find(std::string(Cells) + "/Location0/Lock")));
    EXPECT_TRUE(Shown(Find(std::string(Cells) + "/Location1/Lock")));
    EXPECT_EQ(SpriteOf(*Find(std::string(Cells) + "/Location1/Background")), "CoralReef");
    EXPECT_EQ(Chip("0", 2)->GetNode().Tag(), "Level2View");
}

TEST_F(MapTest, BooksShowOnLevelsStillAheadOnly) {
    struct Case {
        int playerLevel;
        bool fire;  // on chip 3
    };
    player->Level = 2;
    OpenMap();
    // The map is opened once and then refilled with new data for each player level, which also
    // checks that a chip drops the icon an earlier round gave it.
    for (Case c : {Case{2, true}, Case{3, false}, Case{4, false}}) {
        player->Level = c.playerLevel;
        Scroll().InitializeByMediator(Meta::MapBuilder::Build(nullptr, *Scene().Resolve<Meta::MetaGame>(),
                                                              {c.playerLevel, "", nullptr}, nullptr, nullptr)
                                          .Locations,
                                      c.playerLevel, 90, false, [] { return false; });
        // The cells are looked at after one frame, once the refilled list has had a chance to lay
        // them out.
        app->GetRuntime().RunFrames(1);
        Engine::Node& icon = *Chip("0", 3)->GetNode().Find("ItemIcon");
        // A book is drawn while the player is below its level: chip 3 shows one at level 2, and
        // neither at 3, when the level is being played, nor at 4, when it is passed.
        EXPECT_EQ(icon.ActiveSelf(), c.fire) << c.playerLevel;
        if (c.fire) {
            EXPECT_EQ(SpriteOf(icon), "fire_book");
            EXPECT_EQ(SpriteOf(*Chip("0", 5)->GetNode().Find("ItemIcon")), "earth_book");
            EXPECT_EQ(SpriteOf(*Chip("0", 8)->GetNode().Find("ItemIcon")), "air_book");
            EXPECT_FALSE(Chip("0", 4)->GetNode().Find("ItemIcon")->ActiveSelf());
        }
    }
}

TEST_F(MapTest, OpenChipsFetchTheirLevelUnlessTheLobbyAnimates) {
    player->Level = 7;
    OpenMap();
    Click(ChipPath("0", 6));
    Click(ChipPath("0", 7));
    Click(ChipPath("0", 9));  // closed
    // Levels 6 and 7 are within the player's reach and each click fetches once; the click on 9
    // leaves no trace.
    EXPECT_EQ(fetches, (std::vector<int>{6, 7}));
    State().Animate();
    Click(ChipPath("0", 5));
    State().Release();
    // Checked after the release, so a click made during the animation must be dropped, not kept
    // and carried out later.
    EXPECT_EQ(fetches.size(), 2u);
}

TEST_F(MapTest, TheFirstLocationUsesItsOwnPath) {
    player->Level = 7;
    OpenMap();
    auto& path = *Find(std::string(Cells) + "/Location0/Path")->GetComponent<Meta::PathCreator>();
    // About 0.851. It applies to x alone; the y of a path point is used as it stands.
    const float scale = std::pow(720.0f / 768.0f, 2.5f);
    Engine::Vector3 first = Chip("0", 1)->GetNode().LocalPosition();
    EXPECT_NEAR(first.x, path.FirstLevelPoints[0].x * scale, 0.01);
    EXPECT_NEAR(first.y, path.FirstLevelPoints[0].y, 0.01);
    // Level 16 is the first chip of the second location, so it is compared with the first entry of
    // Points, while level 1 takes the first entry of FirstLevelPoints. Both lists are read from
    // the first location's path.
    Engine::Vector3 other = Chip("1", 16)->GetNode().LocalPosition();
    EXPECT_NEAR(other.x, path.Points[0].x * scale, 0.01);
    EXPECT_NEAR(other.y, path.Points[0].y, 0.01);
}

TEST_F(MapTest, TheFinalLocationShowsTheLockAndTheSignWithoutChips) {
    player->Level = 7;
    OpenMap();
    // Position 1 is the top end of the map, where the final location lies; a cell far outside the
    // view may not be built at all.
    ScrollTo(1);
    app->GetRuntime().RunFrames(2);
    Engine::Node* final = Find(std::string(Cells) + "/LocationFinal");
    ASSERT_TRUE(Shown(final));
    EXPECT_TRUE(Shown(final->Find("Lock")));
    EXPECT_TRUE(Shown(final->Find("FinalSign")));
    EXPECT_EQ(SpriteOf(*final->Find("Background")), "Final");
    for (Engine::Node* child : final->Children())
        if (child->GetComponent<LevelView>() != nullptr) {
            // The chips may exist in this cell but have to be switched off, so the check is on the
            // child's own active flag.
            EXPECT_FALSE(child->ActiveSelf()) << child->Name();
        }
}

TEST_F(MapTest, OpensCentredOnThePlayersLevel) {
    // Seven cells of 1280 (six locations and the final one) above the layout's bottom margin, in a view of 1280.
    struct Case {
        int level;
        float height;  // of the level in the content, without the margin
    };
    player->Level = 16;
    OpenMap();
    const float bottom = Scroll().contentPadding.bottom;
    // Content height less view height: 7 × 1280 + bottom − 1280.
    const float range = 7680.0f + bottom;
    // Puts the level at the middle of the view, 640 above its lower edge, and clamps at the ends
    // of the map. If the margin were 0, level 16 at height 1280 would give 640 / 7680 ≈ 0.083, and
    // level 7 at 512 would fall below zero and give 0.
    const auto position = [&](float height) { return std::clamp((height + bottom - 640) / range, 0.0f, 1.0f); };
    EXPECT_NEAR(Scroll().VerticalPosition(), position(1280), 1e-4);
    // Level 200 lies past the maximum of 90 and is placed like level 90: five full cells make
    // 6400, plus 14 of 15 steps in the sixth. Level 500 is within its maximum of 500 but on no
    // location, and the huge negative height stands for the expected position 0.
    for (Case c : {Case{16, 1280}, Case{7, 1280.0f / 15 * 6}, Case{200, 1280.0f / 15 * 14 + 6400}, Case{500, -1e6f}}) {
        const int maxLevel = c.level == 500 ? 500 : 90;
        EXPECT_NEAR(Scroll().CalculateScrollPosition(c.level, maxLevel), position(c.height), 1e-4) << c.level;
    }
}

TEST_F(MapTest, CellsFollowEachOtherWhereverTheMapOpens) {
    OpenMap();
    // Covers the first level, both sides of a location border, the end of the map and 91, one past
    // the last level.
    for (int level : {1, 7, 16, 50, 89, 91}) {
        player->Level = level;
        Scroll().InitializeByMediator(
            Meta::MapBuilder::Build(nullptr, *Scene().Resolve<Meta::MetaGame>(), {level, "", nullptr}, nullptr, nullptr)
                .Locations,
            level, 90, false, [] { return false; });
        app->GetRuntime().RunFrames(1);
        // With fewer than two cells the loop below would compare nothing and pass.
        ASSERT_GE(Scroll().CellCount(), 2u) << level;
        for (std::size_t i = 1; i < Scroll().CellCount(); ++i)
            EXPECT_EQ(Scroll().CellAt(i)->dataIndex, Scroll().CellAt(i - 1)->dataIndex + 1) << level;
        // For 91 the cell that must be built is the one with level 90.
        EXPECT_NE(Scroll().FindBuiltCell(std::min(level, 90)), nullptr) << level;
    }
}

TEST_F(MapTest, AMapNoTallerThanItsViewScrollsNothing) {
    player->Level = 7;
    OpenMap();
    std::vector<Meta::LocationScrollData> one(1);
    // One location with two chips, the second being the player's level, so the level itself is
    // found and the height is the single thing out of the ordinary.
    one[0].Levels.resize(2);
    one[0].Levels[1].Level = 7;
    Scroll().defaultCellSize = 300;  // the content takes the view's height
    Scroll().InitializeByMediator(one, 7, 90, false, [] { return false; });
    const float position = Scroll().CalculateScrollPosition(7, 90);
    // Content as tall as the view leaves a scroll range of zero, and dividing by it could give
    // NaN. A comparison with 0 would fail on NaN too, but this line names the cause.
    EXPECT_FALSE(std::isnan(position));
    EXPECT_EQ(position, 0.0f);
}

TEST_F(MapTest, ShortScrollsTweenLongOnesJump) {
    player->Level = 16;
    OpenMap();
    const float target = Scroll().CalculateScrollPosition(16, 90);
    // The distance to the target decides the duration, so the scroll is first moved a known way
    // off.
    ScrollTo(target + 0.04f);
    Scroll().ScrollToLevel(16, 90);  // 5 × √0.04 = 1 s
    app->GetRuntime().RunFor(0.5);
    // Half way through the second the map must have left its start and not yet arrived. The wide
    // bounds leave the easing curve open.
    EXPECT_GT(Scroll().VerticalPosition(), target + 0.005f);
    EXPECT_LT(Scroll().VerticalPosition(), target + 0.035f);
    // 1.05 s in all, just past the end of the tween.
    app->GetRuntime().RunFor(0.55);
    EXPECT_NEAR(Scroll().VerticalPosition(), target, 1e-4);

    ScrollTo(target + 0.1f);
    Scroll().ScrollToLevel(16, 90);  // 5 × √0.1 ≈ 1.58 s: a jump
    // No frame runs between the call and this check, so the new position must be set at once.
    EXPECT_NEAR(Scroll().VerticalPosition(), target, 1e-4);
}

TEST_F(MapTest, ScrollToCurrentLevelSignalBringsThePlayerBack) {
    player->Level = 16;
    OpenMap();
    // The map opens at the player's level, so the opening position serves as the expected one.
    const float target = Scroll().VerticalPosition();
    ScrollTo(0.9f);
    Scene().Resolve<Meta::ScrollToCurrentLevel>()->Fire();
    // From 0.9 the way back is long enough to be a jump, which is why the position can be read
    // without running a frame.
    EXPECT_NEAR(Scroll().VerticalPosition(), target, 1e-4);
}

TEST_F(MapTest, TheLevelCountsAsVisibleInsideItsWindow) {
    player->Level = 6;
    OpenMap();
    // Four locations of two levels and the final one: cells of 1280 in a view of 1280, so a cell ratio
    // of 0.2, and level 6 (the second of the third location) sits at 0.5.
    std::vector<Meta::LocationScrollData> records(5);
    int level = 1;
    for (int i = 0; i < 4; ++i) {
        records[static_cast<std::size_t>(i)].Id = i;
        records[static_cast<std::size_t>(i)].Levels.resize(2);
        // Numbers the chips on through the locations: 1 and 2, 3 and 4, 5 and 6, 7 and 8.
        for (auto& chip : records[static_cast<std::size_t>(i)].Levels) chip.Level = level++;
    }
    records[4].Id = -1;
    records[4].FinalLocation = true;
    // Without the margin the numbers come out round: level 6 is 2 × 1280 + 640 = 3200 high, and
    // (3200 − 640) / (6400 − 1280) = 0.5.
    Scroll().contentPadding.bottom = 0;
    Scroll().InitializeByMediator(records, 6, 8, false, [] { return false; });
    ASSERT_NEAR(Scroll().CellRatio(), 0.2f, 1e-5);
    ASSERT_NEAR(Scroll().CurrentLevelPosition(), 0.5f, 1e-5);
    // Opening and refilling the map may already have reported something; the expected list holds
    // just the four scrolls below.
    seen.clear();
    // Two positions close around each edge of the window. The edges are not symmetric about 0.5:
    // one lies near 0.4, the other near 0.63.
    for (float position : {0.395f, 0.405f, 0.625f, 0.635f}) ScrollTo(position);
    // Below the window the level lies above the view (behind), above the window below it.
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 0, -1}));
}

TEST_F(MapTest, AnAvatarChangeReachesTheRecordOfAChipNotBuilt) {
    player->Level = 7;
    OpenMap();
    ScrollTo(1);
    app->GetRuntime().RunFrames(1);
    // Makes sure the chip is really gone; otherwise the update could reach the record through the
    // built cell and the test would prove nothing.
    ASSERT_EQ(Scroll().FindBuiltCell(7), nullptr);
    player->SelfAvatar = "crab";
    Scene().Resolve<FacebookLoggedInSignal>()->Fire();
    // Levels is indexed from zero, so entry 6 is level 7. Entry 5, the neighbour, must not take
    // the player's avatar.
    EXPECT_EQ(Scroll().CellData()[0].Levels[6].Avatar, player->Avatar());
    EXPECT_NE(Scroll().CellData()[0].Levels[5].Avatar, player->Avatar());
}

TEST(LocationCloudShadowsTest, ShadowsKeepTheMoreOpaquePixelAndStayInsideThePicture) {
    auto picture = [](Render::Color32 pixel) { return Render::Image(2, 2, std::vector<Render::Color32>(4, pixel)); };
    const Render::Image light = picture({0, 0, 0, 80});
    const Render::Image dark = picture({0, 0, 0, 200});
    // One overlaps the other's corner; two start outside the picture, one far outside.
    Render::Image drawn = Meta::LocationCloudShadows::Compose(
        4, 3, {{&dark, 0, 0}, {&light, 1, 1}, {&light, -1, 2}, {&dark, 2, -1}, {&dark, 100, -100}});
    // Compose places pictures from the bottom edge while PixelAt counts rows from the top, hence
    // the flip: in a picture 3 high, row 0 from the bottom is row 2.
    auto at = [&](int x, int yFromBottom) { return drawn.PixelAt(x, 2 - yFromBottom).a; };
    EXPECT_EQ(at(0, 0), 200);
    // The picture at (0, 0) covers 0 to 1 both ways and the one at (1, 1) covers 1 to 2, so they
    // meet in this pixel alone. The alphas are neither added nor replaced by the later picture:
    // 200 stays over 80.
    EXPECT_EQ(at(1, 1), 200);  // the darker stays
    EXPECT_EQ(at(2, 1), 80);
    EXPECT_EQ(at(0, 2), 80);  // the part of the clipped one inside
    // Of the picture placed at y = −1, its upper row alone falls inside, at height 0.
    EXPECT_EQ(at(2, 0), 200);
    // Read without the flip: this is the top right corner, which none of the five pictures
    // reaches.
    EXPECT_EQ(drawn.PixelAt(3, 0).r, 255);  // untouched: transparent white
    EXPECT_EQ(drawn.PixelAt(3, 0).a, 0);
}

// A level source whose manifest read fails with an error.
class FailingLevels : public Game::ILevelDataManager {
public:
    // The error travels inside the returned task, so the call itself doesn't throw and the caller
    // meets the failure where it takes the result, as with a read that fails later.
    template <class T>
    static Engine::Task<T> Failed() {
        Engine::TaskCompletionSource<T> source;
        source.SetException(std::make_exception_ptr(std::runtime_error("disk unreadable")));
        return source.GetTask();
    }
    Engine::Task<std::shared_ptr<Game::Level>> LoadLevelDataAsync(
        int, int, std::string, Game::LevelDataSource, std::shared_ptr<const Game::LevelsManifest>) override {
        return Failed<std::shared_ptr<Game::Level>>();
    }
    Engine::Task<std::shared_ptr<Game::Level>> LoadLevelDataCachedAsync(int, int, std::string,
                                                                        Game::LevelDataSource) override {
        return Failed<std::shared_ptr<Game::Level>>();
    }
    Engine::Task<std::shared_ptr<const Game::LevelsManifest>> LoadManifestAsync(std::string,
                                                                                Game::LevelDataSource) override {
        return Failed<std::shared_ptr<const Game::LevelsManifest>>();
    }
    Engine::Task<std::shared_ptr<const Game::LevelsManifest>> LoadManifestCachedAsync(std::string,
                                                                                      Game::LevelDataSource) override {
        return Failed<std::shared_ptr<const Game::LevelsManifest>>();
    }
    Engine::Task<std::shared_ptr<const Game::LevelsManifest>> LoadRemoteManifestAsync(std::string) override {
        return Failed<std::shared_ptr<const Game::LevelsManifest>>();
    }
    Engine::Task<std::shared_ptr<const Game::LevelsManifest>> LoadRemoteManifestCachedAsync(std::string) override {
        return Failed<std::shared_ptr<const Game::LevelsManifest>>();
    }
    // The methods that return no task don't fail: they hand their argument back unchanged or do
    // nothing.
    Game::LevelData& PrepareLevelData(Game::LevelData& levelData, int) override { return levelData; }
    Game::LevelData& ShuffleLevelData(Game::LevelData& levelData, int) override { return levelData; }
    Game::TutorialData& PrepareTutorialData(int, Game::TutorialData& tutorialData) override { return tutorialData; }
    bool DeleteLevelsChainsExceptActual(const std::string&) override { return false; }
    Engine::Task<bool> SyncLevelsWithRemoteAsync(std::string) override { return Failed<bool>(); }
    void ClearCache() override {}
};

class UnreadableManifestTest : public MapScene {
protected:
    // Set in the constructor, so the failing source is in place before gtest calls SetUp.
    UnreadableManifestTest() { levels = std::make_shared<FailingLevels>(); }
};

TEST_F(UnreadableManifestTest, TheMapIsBuiltFromTheConfigurationAndTheConnectionWindowOpens) {
    player->Level = 20;
    OpenMap();
    EXPECT_EQ(Mediator().MaxLevel(), 6 * 15);  // six configured locations
    // The six locations and the final one.
    EXPECT_EQ(Scroll().CellData().size(), 7u);
    // Level 20 belongs to the second location, levels 16 to 30, so the player's chip is there even
    // without a manifest.
    EXPECT_NE(Chip("1", 20), nullptr);
    // An ASSERT, because the next line takes the first push and there must be one. A single window
    // is expected, however many reads failed.
    ASSERT_EQ(PushCount<LostConnectionWindow>(), 1);
    // The window must be pushed with plain WindowOptions, not with a type derived from it.
    EXPECT_EQ(typeid(*pushes.front().options), typeid(WindowOptions));
    Settle();
    EXPECT_NE(Find("/UI/WindowsManager/LostConnectionWindow"), nullptr);
}

}  // namespace
}  // namespace Tidewell::Testing
