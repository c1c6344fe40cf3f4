/*
 * Checks the movement shared by the board's piece views by recomputing it with explicit numbers.
 * Two motions run side by side: the view's own node falls or slides to a target, while its body
 * child swings on a damped spring that impulses set off. Both advance in fixed steps of 0.02
 * seconds, whereas the tests advance frames, so some helpers wait for a step to show. A fall
 * begins with MoveToPointWithAcceleration, reports its arrival through a completion, and counts as
 * moving until StopMove, which also turns the remaining speed into a bounce of the body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board_view/BaseElementView.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/BlockView.h"
#include "board_view/Pieces/ContainerDummyView.h"
#include "tests/board_view/PieceViewFixture.h"

namespace Tidewell::Game::Testing {
namespace {

// The length of one fixed step. The expected speeds and offsets are computed with it, so it must
// agree with the step the world really uses.
constexpr float Dt = 0.02F;

class MotionModel : public PieceViews {
public:
    // A view with nothing drawn and a body child that wobbles.
    ContainerDummyView& Bare(Engine::Vector3 at = {}) {
        // Node and body are separate so that the fall and the spring can be read independently:
        // one moves the parent, the other the child's local position.
        Engine::Node& node = field->CreateChild("Piece");
        node.SetLocalPosition(at);
        Engine::Node& body = node.CreateChild("Body");
        auto& view = node.AddComponent<ContainerDummyView>();
        view.SetDependencies(settings, audio, resources);
        view.SetBodyTransform(&body);
        return view;
    }

    // Frames until the view's fall speed changes: one fixed step of the fall.
    static void NextFallStep(PieceViews& world, const BaseElementView& view) {
        // Position is compared rather than speed, because at the speed limit the speed no longer
        // changes while the view still moves.
        const Engine::Vector3 before = view.GetNode().LocalPosition();
        // Not every frame contains a fixed step. The limit of four frames keeps a view at rest
        // from looping forever.
        for (int i = 0; i < 4 && view.GetNode().LocalPosition() == before; ++i) world.Step();
    }
};

// With a mass of 1 the impulse is the starting velocity. The offset must be moved by the velocity
// already updated in the same step; with the old velocity the first offset would be 0.02 and not
// 0.008.
TEST_F(MotionModel, TheBodySpringFollowsSemiImplicitEulerAndComesToRest) {
    auto& view = Bare();
    view.AddImpulse({1, 0, 0});
    EXPECT_FLOAT_EQ(view.BodyVelocity().x, 1);

    // The same integration by hand: the new velocity moves the offset.
    float offset = 0;
    float velocity = 1;
    int checked = 0;
    float first = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const float before = view.BodyTransform()->LocalPosition().x;
        Step();
        const float now = view.BodyTransform()->LocalPosition().x;
        // No fixed step fell into this frame, so the manual integration must not advance either.
        if (now == before) continue;
        // Second step: 0.4 + (−500 × 0.008 − 30 × 0.4) × 0.02 = 0.08, which moves the offset from
        // 0.008 to 0.0096.
        velocity += (-500 * offset - 30 * velocity) * Dt;
        offset += velocity * Dt;
        EXPECT_NEAR(now, offset, 1e-6) << "step " << checked;
        if (checked++ == 0) first = now;
    }
    // Guards against a loop that skipped its frames and compared nothing.
    EXPECT_GE(checked, 5);
    EXPECT_NEAR(first, 0.008F, 1e-6) << "v = 1 − 30 × 0.02 = 0.4, x = 0.4 × 0.02";
    Physics(200);
    EXPECT_NEAR(view.BodyTransform()->LocalPosition().x, 0, 1e-4);

    // A heavier body moves less from the same impulse.
    view.MatchMass(4);
    // 2 ÷ 4 = 0.5.
    view.AddImpulse({0, 2, 0});
    EXPECT_FLOAT_EQ(view.BodyVelocity().y, 0.5F);
}

// Each step adds 0.5 to the speed, so after the 0.5 of the call the loop sees 1, 1.5 and 2.
TEST_F(MotionModel, AFallAcceleratesFromStepToStepCapsItsSpeedAndLandsExactly) {
    auto& view = Bare();
    int completions = 0;
    const Render::Vector2 target{0, -3 * FieldViewUtils::TileSize.y};
    view.MoveToPointWithAcceleration(target, [&] { ++completions; });
    // The first step runs inside the call: 1 × 25 × 0.02.
    EXPECT_FLOAT_EQ(view.Velocity, 0.5F);
    EXPECT_FLOAT_EQ(view.GetNode().LocalPosition().y, -0.5F * Dt);
    EXPECT_TRUE(view.Moving());

    float expected = 0.5F;
    for (int i = 0; i < 3; ++i) {
        NextFallStep(*this, view);
        expected += 0.5F;
        EXPECT_FLOAT_EQ(view.Velocity, expected);
    }
    Physics(100);
    EXPECT_EQ(completions, 1);
    // Compared without tolerance: the last step has to place the view on the target and not merely
    // near it.
    EXPECT_EQ(view.GetNode().LocalPosition().y, target.y) << "exactly on the target";
    EXPECT_TRUE(view.Moving()) << "StopMove clears it";

    // A long fall keeps accelerating from the speed it had and stops at MaxVelocity.
    view.MoveToPointWithAcceleration({0, -40}, [&] { ++completions; });
    // 12 ÷ 0.5 = 24 steps reach the limit even from rest. Forty steps cover at most 40 × 12 × 0.02
    // = 9.6 units, so the fall is still under way when the speed is read.
    for (int i = 0; i < 40; ++i) NextFallStep(*this, view);
    EXPECT_FLOAT_EQ(view.Velocity, 12);
    Physics(300);
    EXPECT_EQ(completions, 2);

    // At rest the speed halves every step.
    view.StopMove(ElementDirection::Down, nullptr);
    EXPECT_FALSE(view.Moving());
    const float atLanding = view.Velocity;
    Physics();
    EXPECT_FLOAT_EQ(view.Velocity, atLanding / 2);
}

// The completion runs inside the call, before it returns, so a caller must be ready for that. The
// speed of 3 is carried on, and the later steps do not complete a second time.
TEST_F(MotionModel, AFallToWhereTheViewStandsEndsInTheCallWithoutChangingItsSpeed) {
    auto& view = Bare({0.78F, 1.56F, 0});
    view.Velocity = 3;
    int completions = 0;
    view.MoveToPointWithAcceleration({0.78F, 1.56F}, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(view.Velocity, 3);
    Physics(3);
    EXPECT_EQ(completions, 1);
}

// Braking needs at least about three quarters of the top speed, 9 of 12: at 8 the request is
// ignored and at 10 it is taken.
TEST_F(MotionModel, BrakingStartsOnlyNearFullSpeedKeepsItsFirstDecelerationAndFloorsAtMinVelocity) {
    auto& view = Bare();
    view.Velocity = 8;  // below 0.75 × 12
    view.Brake(2);
    EXPECT_FALSE(view.Braking());

    view.Velocity = 10;
    view.Brake(2);
    ASSERT_TRUE(view.Braking());
    // (2² − 10²) ÷ (2 × 50 × 2)
    EXPECT_FLOAT_EQ(view.BrakingDeceleration(), -0.48F);
    // A distance of 1 would give −0.96 if it were accepted.
    view.Brake(1);
    EXPECT_FLOAT_EQ(view.BrakingDeceleration(), -0.48F) << "a second Brake changes nothing";

    view.MoveToPointWithAcceleration({0, -30}, nullptr);
    EXPECT_FLOAT_EQ(view.Velocity, 10 - 0.48F) << "added once per step, not scaled by the step";
    // From 10 down to 2 takes 8 ÷ 0.48, about 17 steps, so thirty are enough to show that the
    // speed stops at 2.
    for (int i = 0; i < 30; ++i) NextFallStep(*this, view);
    EXPECT_FLOAT_EQ(view.Velocity, 2);

    // Ends the braking, and the next step adds the usual 0.5 to the 2 it had reached.
    view.Accelerate();
    EXPECT_FALSE(view.Braking());
    EXPECT_EQ(view.BrakingDeceleration(), 0);
    NextFallStep(*this, view);
    EXPECT_FLOAT_EQ(view.Velocity, 2.5F);
}

// The first MatchMass wins and the 3 is ignored. Doubled mass doubles the gain per step: 1 + 2 ×
// 25 × 0.02 = 2.
TEST_F(MotionModel, AFollowerTakesItsLeadersMassOnceAndKeepsItsOwnSpeed) {
    auto& view = Bare();
    view.Velocity = 1;
    view.MatchMass(2);
    view.MatchMass(3);
    EXPECT_FLOAT_EQ(view.EffectiveMass(), 2);
    EXPECT_FLOAT_EQ(view.Mass(), 1) << "Mass is the view's own";
    EXPECT_FLOAT_EQ(view.Velocity, 1);
    view.MoveToPointWithAcceleration({0, -10}, nullptr);
    EXPECT_FLOAT_EQ(view.Velocity, 1 + 2 * 25 * Dt);
    view.StopMove(ElementDirection::Up, nullptr);
    // The impulse is 2 × 2 × 0.3 = 1.2 and divided by the mass gives 0.6, so the mass cancels out
    // of the bounce.
    EXPECT_FLOAT_EQ(view.BodyVelocity().y, 2 * (1 + 2 * 25 * Dt) * 0.3F / 2) << "impulse ÷ the same mass";
}

// StopMove passes on 0.3 of the view's speed, so 10 becomes 3. Bump ignores the speed and uses a
// fixed 3.5 × 0.3 = 1.05. A direction of None acts like Right.
TEST_F(MotionModel, ImpulsesPointTheirWayAndStopMoveWithoutACompletionOnlyBounces) {
    struct Case {
        ElementDirection direction;
        Engine::Vector3 unit;
    };
    const std::vector<Case> cases{{ElementDirection::Up, {0, 1, 0}},
                                  {ElementDirection::Down, {0, -1, 0}},
                                  {ElementDirection::Left, {-1, 0, 0}},
                                  {ElementDirection::Right, {1, 0, 0}},
                                  {ElementDirection::None, {1, 0, 0}}};
    for (const Case& each : cases) {
        auto& view = Bare();
        view.Velocity = 10;
        view.StopMove(each.direction, nullptr);
        EXPECT_FLOAT_EQ(view.BodyVelocity().x, each.unit.x * 3);
        EXPECT_FLOAT_EQ(view.BodyVelocity().y, each.unit.y * 3);
        auto& other = Bare();
        other.Bump(each.direction);
        EXPECT_FLOAT_EQ(other.BodyVelocity().x, each.unit.x * 3.5F * 0.3F);
        EXPECT_FLOAT_EQ(other.BodyVelocity().y, each.unit.y * 3.5F * 0.3F);
    }
}

TEST_F(MotionModel, InitZeroesTheMotionButTheBodyStillReturnsToRest) {
    auto& view = Bare();
    view.BodyTransform()->SetLocalPosition({0.2F, -0.1F, 0});
    view.GetNode().SetLocalScale({2, 2, 2});
    view.Velocity = 7;
    view.AddImpulse({3, 3, 0});
    // Raised above 9, since Brake would be ignored at 7.
    view.Velocity = 11;
    view.Brake(1);
    ASSERT_TRUE(view.Braking());
    // Velocities, braking and scale are reset at once, but a displaced body is not moved. Its
    // offset alone is enough for the spring to pull it back.
    view.Init();
    EXPECT_EQ(view.Velocity, 0);
    EXPECT_EQ(view.BodyVelocity(), Engine::Vector3::Zero());
    EXPECT_FALSE(view.Braking());
    EXPECT_FALSE(view.Moving());
    EXPECT_EQ(view.GetNode().LocalScale(), Engine::Vector3::One());
    EXPECT_FLOAT_EQ(view.BodyTransform()->LocalPosition().x, 0.2F) << "the offset is left to the spring";
    Physics(200);
    EXPECT_NEAR(view.BodyTransform()->LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(view.BodyTransform()->LocalPosition().y, 0, 1e-4);
}

TEST_F(MotionModel, ASwapDrawsTheFirstPieceAboveLargerWhileTheSecondShrinksAndBothEndAsTheyWere) {
    auto& first = Bare({0, 0, 0});
    auto& second = Bare({0.78F, 0, 0});
    // Both views get the same offset, so a difference in layer during the swap can come only from
    // the last argument of the move.
    for (ContainerDummyView* view : {&first, &second}) {
        view->InitLayer(FieldViewUtils::Layers::Base);
        view->UpdateLayerOffset(12);
    }
    int firstDone = 0;
    int secondDone = 0;
    first.MoveToPointWithVelocity(
        {0.78F, 0}, 5, [&] { ++firstDone; }, true);
    second.MoveToPointWithVelocity(
        {0, 0}, 5, [&] { ++secondDone; }, false);
    // The first piece is lifted by the full layer step, which is no smaller than a cell's offset,
    // while the second keeps its own 12.
    EXPECT_EQ(first.Layer(), FieldViewUtils::Layers::Base + FieldViewUtils::Layers::MaxLayerStep);
    EXPECT_EQ(second.Layer(), FieldViewUtils::Layers::Base + 12);
    EXPECT_GT(first.GetNode().LocalScale().x, 1);
    EXPECT_LT(second.GetNode().LocalScale().x, 1);
    Physics(2);
    EXPECT_GT(first.GetNode().LocalScale().x, 1.1F);
    EXPECT_LT(second.GetNode().LocalScale().x, 0.9F);
    // 0.78 units at speed 5 take about 0.16 seconds or 8 steps, so twenty see both moves finished.
    Physics(20);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(first.GetNode().LocalPosition(), (Engine::Vector3{0.78F, 0, 0}));
    EXPECT_EQ(second.GetNode().LocalPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(first.GetNode().LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(second.GetNode().LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(first.Layer(), FieldViewUtils::Layers::Base + 12);
    EXPECT_EQ(second.Layer(), FieldViewUtils::Layers::Base + 12);
}

// InitLayer replaces the base and UpdateLayerOffset the offset, neither touching the other: 800 +
// 37 = 837, then 1400 + 37 = 1437.
TEST_F(MotionModel, LayersAreTheElementLayerPlusTheCellOffset) {
    auto& view = Bare();
    view.InitLayer(FieldViewUtils::Layers::Base);
    EXPECT_EQ(view.Layer(), 800);
    view.UpdateLayerOffset(37);
    EXPECT_EQ(view.Layer(), 837);
    view.InitLayer(FieldViewUtils::Layers::Animation);
    EXPECT_EQ(view.Layer(), 1437) << "the offset stays";
}

// After the first few steps the view has fallen well under 0.1 units, so the new target at −1
// still lies below it. The older completion is discarded and not called early, so code waiting for
// it hears nothing.
TEST_F(MotionModel, ANewFallReplacesTheRunningOneAndDropsItsCompletion) {
    auto& view = Bare();
    int older = 0;
    int newer = 0;
    view.MoveToPointWithAcceleration({0, -5}, [&] { ++older; });
    Physics(2);
    view.MoveToPointWithAcceleration({0, -1}, [&] { ++newer; });
    Physics(100);
    EXPECT_EQ(older, 0);
    EXPECT_EQ(newer, 1);
    EXPECT_EQ(view.PendingCompletions(), 0U);
    EXPECT_FLOAT_EQ(view.GetNode().LocalPosition().y, -1);
}

// The base RemoveElement neither calls the completion nor deactivates the block, so a caller
// cannot count on being told of the end.
TEST_F(MotionModel, TheBaseRemovalInvokesNothing) {
    auto& block = Make<BlockView>("BlockView");
    int completions = 0;
    block.RemoveElement(false, {}, [&] { ++completions; });
    Physics(50);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(block.GetNode().ActiveInHierarchy());
}

}  // namespace
}  // namespace Tidewell::Game::Testing
