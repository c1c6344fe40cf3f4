/*
 * Flies reward views through a running scene and checks when their callbacks arrive. The scene
 * tests create a view through its scene factory, initialise it, start it and step the runtime to
 * both sides of a deadline. Callbacks raise counters captured by reference, so a late, missing or
 * repeated call gives a wrong number. Views remove themselves after landing, so their end is read
 * from an Engine::Ref or the fixture's list of flights. The curve function is checked last,
 * without a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Fly/FlyObjectView.h"
#include "commerce/Fly/FlyPath.h"
#include "commerce/Fly/FlyingCaseMovesView.h"
#include "platform/ui/Image.h"
#include "tests/commerce/RewardSceneFixture.h"

namespace Tidewell::Testing {
namespace {

using Purchasing::FlyCoinChainView;
using Purchasing::FlyingCaseMovesView;
using Purchasing::FlyObjectView;

class FlyScene : public RewardScene {
protected:
    // Both anchors sit at the centre, so x and y are canvas offsets from the middle of the UI
    // root. A frame is run with the target in place before a test reads its world position.
    Engine::Node& Target(float x, float y) {
        UI::RectTransform& rect = UI::RectTransform::CreateChild(UiRoot(), "Target");
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetAnchoredPosition({x, y});
        app->GetRuntime().RunFrames(1);
        return rect.GetNode();
    }
    Engine::Node& Reward() {
        UI::RectTransform& rect = UI::RectTransform::CreateChild(UiRoot(), "Reward");
        rect.SetSizeDelta({80, 80});
        rect.GetNode().AddComponent<UI::Image>();
        return rect.GetNode();
    }
    static int Coins(const FlyCoinChainView& chain) {
        int coins = 0;
        for (Engine::Node* child : chain.GetNode().Children())
            coins += child->GetComponent<UI::Image>() != nullptr ? 1 : 0;
        return coins;
    }
    // The Ref yields null once its node is destroyed; a plain reference kept for this question
    // would dangle.
    bool Alive(const Engine::Ref<Engine::Node>& node) { return node.Get() != nullptr; }
};

TEST_F(FlyScene, ACoinChainLandsOnTimeWithAtMostFiveCoins) {
    struct Case {
        int amount;
        bool withText;
        int coins;
        double landing;  // the callback, seconds after the start
    };
    // An amount of 40 is capped at five coins, 3 stays under the cap, and 0 has no coins yet must
    // still call back.
    for (const Case& c : {Case{40, true, 5, 1.0}, Case{3, false, 3, 1.2}, Case{0, false, 0, 1.5}}) {
        SCOPED_TRACE(c.amount);
        Engine::Node& target = Target(-250, 560);
        FlyCoinChainView& chain = Scene().Resolve<FlyCoinChainView::Factory>()->Create();
        chain.Initialize(c.amount, UiRoot().WorldPosition(), c.withText);
        EXPECT_EQ(chain.Count(), c.coins);
        EXPECT_EQ(chain.AmountLabel().Text(), "+" + std::to_string(c.amount));
        // Taken before the start, because the chain destroys its own node and `chain` must not be
        // used after that.
        Engine::Ref<Engine::Node> node(chain.GetNode());
        int landed = 0;
        chain.StartFly(&target, {}, [&landed] { ++landed; });
        app->GetRuntime().RunFor(0.6);
        EXPECT_EQ(Coins(chain), std::max(c.coins, 1)) << "the template coin is always there";
        EXPECT_EQ(chain.AmountLabel().GetNode().ActiveSelf(), c.withText);
        // Brings the clock to 0.05 s before the landing: for the first case 0.6 + 0.35 = 0.95 s.
        // The 0.1 s step below then crosses 1.0 s.
        app->GetRuntime().RunFor(c.landing - 0.6 - 0.05);
        EXPECT_EQ(landed, 0);
        app->GetRuntime().RunFor(0.1);
        EXPECT_EQ(landed, 1);
        // Now 2.95 s in the first case, just under two seconds after its landing; the next 0.2 s
        // passes that mark.
        app->GetRuntime().RunFor(1.9);
        EXPECT_TRUE(Alive(node));
        app->GetRuntime().RunFor(0.2);
        EXPECT_EQ(landed, 1);
        EXPECT_FALSE(Alive(node)) << "gone 2 s after landing";
        Engine::Destroy(target);
    }
}

TEST_F(FlyScene, AFlightTakesItsDelayPlusOneAndAHalfSecondsPerDiagonal) {
    // Half the screen's diagonal away, 0.18 s of delay: it flies 0.93 s, pops, and lands 0.2 s later.
    const float diagonal = Purchasing::FlyPath::ScreenDiagonal(UiRoot());
    const float scale = UiRoot().LossyScale().x;
    const float canvasHalf = diagonal / 2 / scale;
    // The diagonal is in world units, so it was divided by the canvas scale for use as an anchored
    // offset. As 0.6² + 0.8² = 1, the target lies exactly canvasHalf away.
    Engine::Node& target = Target(canvasHalf * 0.6f, canvasHalf * 0.8f);
    Engine::Node& reward = Reward();
    FlyObjectView& flight = Scene().Resolve<FlyObjectView::Factory>()->Create();
    flight.Initialize(reward, {0, 0}, 1, 0.18f, Game::BoosterType::Bomb);
    EXPECT_EQ(flight.Booster, Game::BoosterType::Bomb);
    EXPECT_EQ(reward.Parent(), &flight.GetNode());
    int popped = 0;
    int landed = 0;
    Engine::Connection pop = flight.OnAnimationCollect.Add([&popped] { ++popped; });
    flight.StartFly(&target, {}, [&landed] { ++landed; });
    // The 0.93 s is 0.18 + 1.5 × 0.5, and the delay counts once more as a wait in front. The pop
    // is thus due at 1.11 s, between the checks at 1.06 s and 1.16 s.
    app->GetRuntime().RunFor(0.18 + 0.93 - 0.05);
    EXPECT_EQ(popped, 0);
    app->GetRuntime().RunFor(0.1);
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(landed, 0);
    EXPECT_NEAR(flight.GetNode().WorldPosition().x, target.WorldPosition().x, 0.5);
    EXPECT_NEAR(flight.GetNode().WorldPosition().y, target.WorldPosition().y, 0.5);
    app->GetRuntime().RunFor(0.25);
    EXPECT_EQ(landed, 1);
    app->GetRuntime().RunFrames(1);
    EXPECT_TRUE(Flights().empty());
}

TEST_F(FlyScene, AFlightFollowsAMovingTargetAndEndsWhenTheTargetGoes) {
    Engine::Node& target = Target(200, 500);
    FlyObjectView& flight = Scene().Resolve<FlyObjectView::Factory>()->Create();
    flight.Initialize(Reward(), {0, 0}, 1, 0, std::nullopt);
    int landed = 0;
    flight.StartFly(&target, {}, [&landed] { ++landed; });
    app->GetRuntime().RunFor(0.1);
    // The target jumps 300 units left in mid-flight and is destroyed 0.1 s later. The callback
    // must still come exactly once.
    target.SetWorldPosition(target.WorldPosition() + Engine::Vector3{-300, 0, 0});
    app->GetRuntime().RunFor(0.1);
    Engine::Destroy(target);
    app->GetRuntime().RunFor(0.5);
    EXPECT_EQ(landed, 1) << "a lost target must not leave the catcher's animation counted";
    EXPECT_TRUE(Flights().empty());
}

TEST_F(FlyScene, AFlightAtItsTargetPopsAtOnce) {
    Engine::Node& reward = Reward();
    Engine::Node& target = Target(0, 0);
    // Puts both nodes at one point. With no distance and no delay there is nothing to wait for, so
    // two frames must be enough.
    target.SetWorldPosition(reward.WorldPosition());
    FlyObjectView& flight = Scene().Resolve<FlyObjectView::Factory>()->Create();
    flight.Initialize(reward, {0, 0}, 1, 0, std::nullopt);
    int popped = 0;
    Engine::Connection pop = flight.OnAnimationCollect.Add([&popped] { ++popped; });
    flight.StartFly(&target, {}, {});
    app->GetRuntime().RunFrames(2);
    EXPECT_EQ(popped, 1);
}

TEST_F(FlyScene, AFlightWithoutTargetFadesWhereItIs) {
    FlyObjectView& flight = Scene().Resolve<FlyObjectView::Factory>()->Create();
    flight.Initialize(Reward(), {0, 0}, 1, 0, std::nullopt);
    int popped = 0;
    int landed = 0;
    Engine::Connection pop = flight.OnAnimationCollect.Add([&popped] { ++popped; });
    flight.StartFly(nullptr, {}, [&landed] { ++landed; });
    // Adding 10 tells the callbacks apart: 1 means only the first ran, 10 only the second, 11
    // both.
    flight.StartFly(nullptr, {}, [&landed] { landed += 10; });  // a second start is refused
    app->GetRuntime().RunFor(0.8);
    EXPECT_EQ(popped, 0);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(Flights().empty());
}

TEST_F(FlyScene, TheMovesChestLandsWhenItsPathEnds) {
    Engine::Node& target = Target(-200, 400);
    FlyingCaseMovesView& chest = Scene().Resolve<FlyingCaseMovesView::Factory>()->Create();
    chest.Initialize(UiRoot().WorldPosition());
    int landed = 0;
    Engine::Vector3 landing;
    Engine::Ref<Engine::Node> node(chest.GetNode());
    // The position is read inside the callback, since the node is gone one frame after landing.
    chest.StartFly(&target, {}, [&landed, &landing, node] {
        ++landed;
        landing = node->WorldPosition();
    });
    app->GetRuntime().RunFor(0.95);
    EXPECT_EQ(landed, 0);
    app->GetRuntime().RunFor(0.1);
    EXPECT_EQ(landed, 1);
    EXPECT_NEAR(landing.x, target.WorldPosition().x, 0.5);
    EXPECT_NEAR(landing.y, target.WorldPosition().y, 0.5);
    app->GetRuntime().RunFrames(1);
    EXPECT_EQ(node.Get(), nullptr);
}

TEST(FlyPath, BezierRunsFromTheFirstPointToTheLastAndClampsItsTime) {
    const Engine::Vector3 a{0, 0, 0}, b{1, 2, 0}, c{3, 2, 0}, d{4, 0, 0};
    EXPECT_EQ(Purchasing::FlyPath::Bezier(0, a, b, c, d), a);
    EXPECT_EQ(Purchasing::FlyPath::Bezier(1, a, b, c, d), d);
    EXPECT_EQ(Purchasing::FlyPath::Bezier(-1, a, b, c, d), a);
    EXPECT_EQ(Purchasing::FlyPath::Bezier(2, a, b, c, d), d);
    // At one half the weights are 1, 3, 3, 1 over 8: x = (0 + 3 + 9 + 4) / 8 = 2 and y = (0 + 6 +
    // 6 + 0) / 8 = 1.5.
    const Engine::Vector3 mid = Purchasing::FlyPath::Bezier(0.5f, a, b, c, d);
    EXPECT_FLOAT_EQ(mid.x, 2);
    EXPECT_FLOAT_EQ(mid.y, 1.5f);
}

}  // namespace
}  // namespace Tidewell::Testing
