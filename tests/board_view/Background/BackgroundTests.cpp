// The game scene's backdrop and the booster cursor, from the booster controls' layout, with the real booster
// commands behind them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "board_view/Background/BoosterCursorView.h"
#include "platform/render/Graphics.h"
#include "tests/game_ui/Boosters/BoosterControlsFixture.h"

namespace Tidewell::Testing {
namespace {

using Game::BoosterType;

// The cursor object stays in place and only its Body child is switched, so being shown is read
// from Body. Both helpers look the cursor up afresh under the controls, which each test places
// first.
class Backdrop : public BoosterControlsFixture {
protected:
    const std::string Cursor = std::string(Controls) + "/BoosterCursor";
    Game::BoosterCursorView& CursorView() { return *Find(Cursor)->GetComponent<Game::BoosterCursorView>(); }
    bool BodyShown() { return Find(Cursor)->FindChild("Body")->ActiveSelf(); }
};

// A tap always sends the request, and the real command decides. With no active booster the request
// is counted but nothing is disarmed.
TEST_F(Backdrop, ATapWithNothingArmedAsksToDisarmAndNothingElseHappens) {
    PlaceControls();
    ClickAt(360, 400);
    EXPECT_EQ(disarmRequests, 1);
    EXPECT_EQ(disarms, 0);
    EXPECT_FALSE(game->ActiveBooster);
    // With one armed, the same tap disarms it; the hint overlay's dimming takes taps while it is up, so the
    // booster is armed by the command here.
    player->SetBoostersAmount(BoosterType::Bomb, 1);
    game->ActiveBooster = BoosterType::Bomb;
    ClickAt(360, 400);
    // The counters run on from the first tap: two requests, but only the second led to a disarm.
    EXPECT_EQ(disarmRequests, 2);
    EXPECT_EQ(disarms, 1);
    EXPECT_FALSE(game->ActiveBooster);
}

// Activation picks the tool by booster type and shows the body; deactivation hides it again, so
// each round starts from a hidden cursor.
TEST_F(Backdrop, TheCursorShowsTheBoostersToolOnArmingAndHidesOnDisarming) {
    PlaceControls();
    EXPECT_FALSE(BodyShown());
    struct Case {
        BoosterType type;
        const char* asset;
    } cases[] = {
        {BoosterType::Joker, "Skeletons/Game/Glove"},
        {BoosterType::Bomb, "Skeletons/Game/Racket"},
        {BoosterType::Police, "Skeletons/Game/Hammer"},
    };
    auto& activation = *Scene().Resolve<Game::BoosterActivationSignal>();
    auto& deactivation = *Scene().Resolve<Game::BoosterDeactivationSignal>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        EXPECT_EQ(CursorView().GetBoosterSkeletonDataAsset(c.type), c.asset);
        activation.Fire(c.type);
        EXPECT_TRUE(BodyShown());
        auto* tool = CursorView().Tool();
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(tool->SkeletonDataAsset());
        EXPECT_EQ(tool->SkeletonDataAsset()->Name, c.asset);
        EXPECT_EQ(tool->SkinName(), "default");
        deactivation.Fire(c.type);
        EXPECT_FALSE(BodyShown());
    }
    // A value with no tool of its own throws and does not fall back to some default asset.
    EXPECT_THROW(CursorView().GetBoosterSkeletonDataAsset(static_cast<BoosterType>(7)), std::out_of_range);
}

// No booster is armed, so the hidden cursor is followed here. Two frames let each click reach it.
TEST_F(Backdrop, TheCursorFollowsThePointerShownOrNot) {
    PlaceControls();
    app->Graphics().GetInput().InjectClick({200, 300});
    Frames(2);
    const Engine::Vector3 first = Find(Cursor)->WorldPosition();
    app->Graphics().GetInput().InjectClick({500, 900});
    Frames(2);
    const Engine::Vector3 second = Find(Cursor)->WorldPosition();
    EXPECT_GT(second.x, first.x);
    // Only a change in y is asked for, so the test does not depend on which way the world's y axis
    // runs.
    EXPECT_NE(second.y, first.y);
}

}  // namespace
}  // namespace Tidewell::Testing
