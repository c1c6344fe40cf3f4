// The map's sequences after a won level, on virtual time: the marker's flight inside a location, the
// unlock of the next location with its reward, and the finish of the map.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/lobby/MapSceneFixture.h"

namespace Tidewell::Testing {
namespace {

using Meta::LevelView;

class MapSequenceTest : public WonMapScene {
protected:
    double Now() const { return Engine::Time::TimeSinceStart(); }
    static float Distance(Engine::Vector3 a, Engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    double Frame() const { return 1.0 / Engine::Time::TargetFrameRate(); }
};

TEST_F(MapSequenceTest, UnlockShowsTheRewardThenSpawnsTheChipsAndFliesTheMarker) {
    player->Level = 16;
    OpenMap();
    LevelView* previous = Chip("0", 15);
    ASSERT_NE(previous, nullptr);
    Engine::Node& marker = Chip("1", 16)->PlayerIcon();
    const Engine::Vector3 home = marker.WorldPosition();
    app->GetRuntime().RunFrames(2);

    // One frame after the build: the marker on the previous chip, the reward window asked for.
    EXPECT_LT(Distance(marker.WorldPosition(), previous->PlayerIcon().WorldPosition()), 0.01f);
    auto reward = RewardPush();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->HardCurrency, 100);  // the first location's reward
    EXPECT_EQ(reward->InfinityLives, 1800);
    EXPECT_EQ(reward->BoostersTypes, std::vector<Game::BoosterType>{Game::BoosterType::Joker});
    EXPECT_EQ(reward->GiftSkin, "pink");
    EXPECT_TRUE(reward->WithBonusesAnimation && reward->WaitForAnimations && reward->Fixed);
    EXPECT_FALSE(Scroll().ScrollEnabled());
    EXPECT_TRUE(Find(std::string(Cells) + "/Location1/Lock")->ActiveSelf());
    EXPECT_EQ(LabelAlpha(*Chip("1", 20)), 0.0f);
    Settle();
    EXPECT_NE(Window(), nullptr);
    EXPECT_TRUE(takes.empty());

    // The take.
    reward->OnSubmit();
    const double took = Now();
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes[0].id, 1);
    ASSERT_NE(takes[0].reward, nullptr);
    EXPECT_EQ(takes[0].reward->HardCurrency, 100);
    EXPECT_TRUE(State().AnimatedNow());

    std::vector<double> appeared(15, -1);
    double landed = -1;
    int framesIdle = 0;
    while (Now() - took < 4.0) {
        app->GetRuntime().RunFrames(1);
        for (int i = 0; i < 15; ++i) {
            LevelView* chip = Chip("1", 16 + i);
            if (appeared[static_cast<std::size_t>(i)] < 0 && chip != nullptr && LabelAlpha(*chip) > 0)
                appeared[static_cast<std::size_t>(i)] = Now() - took;
        }
        if (!State().AnimatedNow()) {
            if (landed < 0 && Distance(marker.WorldPosition(), home) < 0.01f) landed = Now() - took;
            else if (landed < 0) ++framesIdle;
        }
    }
    const double frame = Frame();
    // A frame, a physics step, 0.05 s, then one chip every 0.15 s.
    EXPECT_GE(appeared[0], 0.05);
    EXPECT_LE(appeared[0], 0.05 + 5 * frame);
    for (int i = 1; i < 15; ++i)
        EXPECT_NEAR(appeared[static_cast<std::size_t>(i)] - appeared[static_cast<std::size_t>(i - 1)], 0.15,
                    frame + 1e-6)
            << i;
    EXPECT_NEAR(appeared[14] - appeared[0], 2.1, frame + 1e-6);
    // After the last chip's slot a frame, then 0.35 s and the 0.5 s flight.
    EXPECT_NEAR(landed, appeared[0] + 2.25 + 0.85, 4 * frame);
    EXPECT_LE(framesIdle, 1);  // only the one frame between the spawn and the flight
    EXPECT_FALSE(State().AnimatedNow());
    EXPECT_TRUE(Scroll().ScrollEnabled());
    EXPECT_FALSE(Find(std::string(Cells) + "/Location1/Lock")->ActiveSelf());
    EXPECT_NEAR(LabelAlpha(*Chip("1", 16)), 1.0f, 1e-4);
    EXPECT_FALSE(Scroll().CellData()[1].IsLocked);
}

TEST_F(MapSequenceTest, MarkerFliesFromTheSixthChipToTheSeventh) {
    player->Level = 7;
    OpenMap();
    Engine::Node& marker = Chip("0", 7)->PlayerIcon();
    const Engine::Vector3 home = marker.WorldPosition();
    const Engine::Vector3 start = Chip("0", 6)->PlayerIcon().WorldPosition();
    app->GetRuntime().RunFrames(2);
    EXPECT_LT(Distance(marker.WorldPosition(), start), 0.01f);
    EXPECT_TRUE(State().AnimatedNow());
    EXPECT_FALSE(Scroll().ScrollEnabled());
    EXPECT_TRUE(pushes.empty());
    app->GetRuntime().RunFor(2.3);  // the 2 s wait and most of the 0.35 s delay
    EXPECT_LT(Distance(marker.WorldPosition(), start), 0.01f);
    app->GetRuntime().RunFor(0.35);  // half way through the flight
    EXPECT_GT(Distance(marker.WorldPosition(), start), 1.0f);
    EXPECT_GT(Distance(marker.WorldPosition(), home), 1.0f);
    EXPECT_TRUE(State().AnimatedNow());
    app->GetRuntime().RunFor(0.3);
    EXPECT_LT(Distance(marker.WorldPosition(), home), 0.01f);
    EXPECT_FALSE(State().AnimatedNow());
    EXPECT_TRUE(Scroll().ScrollEnabled());
}

TEST_F(MapSequenceTest, FinishingTheMapGrantsTheLastLocationsRewardUnderIdMinusOne) {
    player->Level = 91;
    OpenMap();
    app->GetRuntime().RunFrames(2);
    auto reward = RewardPush();
    ASSERT_NE(reward, nullptr);
    const auto& last = Scene().Resolve<Meta::MetaGame>()->Locations.back();
    EXPECT_EQ(reward->HardCurrency, last.Reward->HardCurrency);
    EXPECT_EQ(reward->GiftSkin, "pink");
    EXPECT_TRUE(Scroll().ScrollEnabled());  // stays enabled until the take
    ASSERT_NE(Chip("5", 90), nullptr);
    EXPECT_TRUE(Chip("5", 90)->PlayerIcon().ActiveSelf());
    reward->OnSubmit();
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes[0].id, -1);
    EXPECT_EQ(takes[0].reward, last.Reward);
    app->GetRuntime().RunFrames(1);
    EXPECT_TRUE(State().AnimatedNow());
    app->GetRuntime().RunFor(0.1);
    EXPECT_FALSE(State().AnimatedNow());
    EXPECT_TRUE(Scroll().ScrollEnabled());
}

TEST_F(MapSequenceTest, SequencesWithoutBuiltCellsStillEndTheAnimation) {
    // The unlock: the map moved far from the player's cells before the take.
    player->Level = 16;
    OpenMap();
    app->GetRuntime().RunFrames(2);
    auto reward = RewardPush();
    ASSERT_NE(reward, nullptr);
    ScrollTo(1);
    app->GetRuntime().RunFrames(1);
    ASSERT_EQ(Scroll().FindBuiltCell(15), nullptr);
    ASSERT_EQ(Scroll().FindBuiltCell(16), nullptr);
    reward->OnSubmit();
    app->GetRuntime().RunFor(1);
    EXPECT_FALSE(State().AnimatedNow());
    EXPECT_TRUE(Scroll().ScrollEnabled());
    // Opened for when its cell is built again.
    EXPECT_FALSE(Scroll().CellData()[1].IsLocked);
    ScrollTo(Scroll().CalculateScrollPosition(16, 90));
    app->GetRuntime().RunFrames(1);
    ASSERT_NE(Chip("1", 16), nullptr);
    EXPECT_FALSE(Find(std::string(Cells) + "/Location1/Lock")->ActiveSelf());
    EXPECT_EQ(LabelAlpha(*Chip("1", 17)), 1.0f);
}

class MapMoveAwayTest : public WonMapScene {};

TEST_F(MapMoveAwayTest, AMarkerFlightWithoutItsCellStillEndsTheAnimation) {
    player->Level = 7;
    OpenMap();
    ScrollTo(1);  // before the sequence's first frame
    app->GetRuntime().RunFrames(2);
    ASSERT_EQ(Scroll().FindBuiltCell(7), nullptr);
    EXPECT_TRUE(State().AnimatedNow());
    app->GetRuntime().RunFor(3);
    EXPECT_FALSE(State().AnimatedNow());
    EXPECT_TRUE(Scroll().ScrollEnabled());
}

}  // namespace
}  // namespace Tidewell::Testing
