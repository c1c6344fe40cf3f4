/*
 * Exercises rigid bodies through the fixture's runtime: a test places nodes, sets velocities,
 * forces or constraints, runs virtual time and compares node and body positions. Bodies and nodes
 * drive each other, a step moving the node and a node moved from outside placing the body. Gravity
 * starts at zero, so tests that need a fall set it first. Expected values follow from the fixed
 * step of 0.02 s, with tolerances where the solver or the number of steps has a say.
 */
#include "PhysicsFixture.h"

namespace Physics {
namespace {

using BodyTest = PhysicsFixture;

TEST_F(BodyTest, FallsUnderGravityAndRestsOnAStaticBox) {
    world->SetGravity({0, -10});
    Engine::Node& ground = Place("Ground", {0, -5});
    ground.AddComponent<BoxCollider2D>(Vector2{20, 1});
    Rigidbody2D& ball = Ball("Ball", {0, 5});

    // Half a second at 10 units/s² gives a fall of about 1.25 and a speed of about 5, so the ball
    // should be near 3.75 and well past both bounds.
    Run(0.5);
    EXPECT_LT(At(ball.GetNode()).y, 4.0F);  // it falls, and its node follows
    EXPECT_LT(ball.Velocity().y, -3.0F);
    Run(3);
    // On top of the box: its top is at -4.5, the ball's radius 0.5.
    EXPECT_NEAR(At(ball.GetNode()).y, -4.0F, 0.05F);
    EXPECT_NEAR(ball.Velocity().y, 0.0F, 0.05F);
    EXPECT_NEAR(ball.Position().y, At(ball.GetNode()).y, 1e-5F);
}

TEST_F(BodyTest, GravityIsOffByDefault) {
    Rigidbody2D& ball = Ball("Ball", {1, 2});
    Run(1);
    // Compared exactly: without gravity or velocity, not even a rounding error may creep into the
    // position.
    EXPECT_EQ(At(ball.GetNode()).x, 1.0F);
    EXPECT_EQ(At(ball.GetNode()).y, 2.0F);
}

TEST_F(BodyTest, DragSlowsABodyDown) {
    Rigidbody2D& free = Ball("Free", {0, 0});
    // Ten units above the other ball, so the two never touch and drag is the only difference
    // between them.
    Rigidbody2D& dragged = Ball("Dragged", {0, 10});
    dragged.SetLinearDrag(2);
    free.SetVelocity({5, 0});
    dragged.SetVelocity({5, 0});
    Run(1);
    EXPECT_NEAR(free.Velocity().x, 5.0F, 1e-4F);
    EXPECT_NEAR(At(free.GetNode()).x, 5.0F, 0.1F);
    // v *= 1 / (1 + 0.02 * 2) each step: about 0.14 of it left after 50 steps.
    EXPECT_NEAR(dragged.Velocity().x, 5.0F * std::pow(1.0F / 1.04F, 50.0F), 0.05F);
    // Adding up the shrinking steps gives about 2.15 units, against 5 for the free ball.
    EXPECT_LT(At(dragged.GetNode()).x, 3.0F);
}

TEST_F(BodyTest, FrozenAxesKeepTheirCoordinate) {
    world->SetGravity({0, -10});
    Rigidbody2D& frozenX = Ball("FrozenX", {3, 0});
    frozenX.SetConstraints(FreezeX);
    // Both ways of giving speed are tried along the frozen axis, and neither may show up in
    // position or velocity.
    frozenX.AddImpulse({10, 0});
    frozenX.SetVelocity({4, 0});
    // A wall pushed into from the side, and a ball pushed by another.
    Rigidbody2D& pusher = Ball("Pusher", {-1.2F, 10});
    // Centres 1.2 apart with radii of 0.5 leave a gap of 0.2, which the pusher closes at 3 units/s
    // in under 0.07 s, so the contact falls well inside the run.
    Rigidbody2D& pinned = Ball("Pinned", {0, 10});
    pinned.SetConstraints(FreezeX | FreezeY);
    pusher.SetVelocity({3, 0});

    Run(1);
    EXPECT_EQ(At(frozenX.GetNode()).x, 3.0F);
    EXPECT_LT(At(frozenX.GetNode()).y, -3.0F);  // y stays free
    EXPECT_EQ(frozenX.Velocity().x, 0.0F);
    EXPECT_EQ(At(pinned.GetNode()).x, 0.0F);
    EXPECT_EQ(At(pinned.GetNode()).y, 10.0F);

    // Freeing the axis lets it move again.
    frozenX.SetConstraints(None);
    frozenX.SetVelocity({4, 0});
    // Half a second at 4 units/s takes the ball from 3 to about 5.
    Run(0.5);
    EXPECT_GT(At(frozenX.GetNode()).x, 4.0F);
}

TEST_F(BodyTest, FrozenRotationKeepsTheAngle) {
    Engine::Node& node = Place("Box", {0, 0});
    auto& body = node.AddComponent<Rigidbody2D>();
    node.AddComponent<BoxCollider2D>(Vector2{1, 1});
    body.SetAngularVelocity(90);
    Run(1);
    EXPECT_GT(std::abs(node.WorldRotation()), 40.0F);
    body.SetConstraints(FreezeRotation);
    const float angle = node.WorldRotation();
    // Set again after freezing, so the test shows that new spin is ignored and not just that the
    // old spin was stopped.
    body.SetAngularVelocity(90);
    Run(1);
    EXPECT_EQ(node.WorldRotation(), angle);
}

TEST_F(BodyTest, TimeScaleZeroRunsNoStep) {
    world->SetGravity({0, -10});
    Rigidbody2D& ball = Ball("Ball", {0, 0});
    ball.SetVelocity({3, 3});
    runtime.GetClock().SetTimeScale(0);
    // 600 frames are ten seconds of frame time, but at scale 0 none of it reaches the fixed steps.
    // The velocity has to survive, since the second half of the test relies on it to move the
    // ball.
    runtime.RunFrames(600);
    EXPECT_EQ(At(ball.GetNode()).x, 0.0F);
    EXPECT_EQ(At(ball.GetNode()).y, 0.0F);
    EXPECT_EQ(ball.Velocity().x, 3.0F);

    runtime.GetClock().SetTimeScale(1);
    Run(0.2);
    EXPECT_GT(At(ball.GetNode()).x, 0.3F);
}

TEST_F(BodyTest, ForcesActThroughTheMass) {
    Rigidbody2D& light = Ball("Light", {0, 0});
    Rigidbody2D& heavy = Ball("Heavy", {0, 5});
    heavy.SetMass(4);
    EXPECT_EQ(heavy.Mass(), 4.0F);
    light.AddImpulse({2, 0});
    // The same impulse of 2 divided by masses 1 and 4 gives speeds of 2 and 0.5, visible at once
    // without a step.
    heavy.AddImpulse({2, 0});
    EXPECT_NEAR(light.Velocity().x, 2.0F, 1e-5F);
    EXPECT_NEAR(heavy.Velocity().x, 0.5F, 1e-5F);
    // A force applies over one step: 0.02 s × 10 / 4.
    heavy.SetVelocity({});
    heavy.AddForce({10, 0});
    // Two frames last 0.033 s, longer than one step of 0.02 s, so the force has been applied by
    // then. If it stayed on for a second step the speed would be 0.1.
    runtime.RunFrames(2);
    EXPECT_NEAR(heavy.Velocity().x, 0.05F, 1e-5F);
}

TEST_F(BodyTest, NodesMoveTheirBodies) {
    // Moved from outside, a dynamic body is placed; a kinematic one travels and pushes.
    Rigidbody2D& ball = Ball("Ball", {0, 0});
    ball.GetNode().SetLocalPosition({7, 1, 3});
    runtime.RunFrames(2);
    EXPECT_NEAR(ball.Position().x, 7.0F, 1e-5F);
    EXPECT_EQ(ball.GetNode().WorldPosition().z, 3.0F);  // depth stays the node's

    Engine::Node& paddle = Place("Paddle", {-3, 10});
    auto& kinematic = paddle.AddComponent<Rigidbody2D>(BodyType::Kinematic);
    paddle.AddComponent<BoxCollider2D>(Vector2{1, 1});
    Rigidbody2D& target = Ball("Target", {-1, 10});
    // 60 moves of 0.05 bring the paddle from -3 to 0. Its half width and the ball's radius are 0.5
    // each, so the target must end up about 1 ahead of it or further.
    for (int i = 0; i < 60; ++i) {
        paddle.SetLocalPosition(paddle.LocalPosition() + Engine::Vector3{0.05F, 0, 0});
        runtime.Step();
    }
    EXPECT_NEAR(At(paddle).x, 0.0F, 1e-4F);
    EXPECT_GT(At(target.GetNode()).x, 0.9F);  // pushed ahead of the paddle
    EXPECT_EQ(kinematic.Velocity().x, 0.0F);  // a node move lends it a velocity for one step only

    kinematic.MovePosition({-5, 10});
    runtime.RunFrames(2);
    EXPECT_NEAR(At(paddle).x, -5.0F, 1e-4F);
}

TEST_F(BodyTest, ABodyOutOfTheSimulationMeetsNothing) {
    world->SetGravity({0, -10});
    Rigidbody2D& ball = Ball("Ball", {0, 0});
    ball.SetSimulated(false);
    EXPECT_FALSE(ball.IsSimulated());
    Run(1);
    EXPECT_EQ(At(ball.GetNode()).y, 0.0F);
    EXPECT_TRUE(world->OverlapPoint({0, 0}).empty());

    // Placed again from the pool: it starts where its node is.
    ball.GetNode().SetLocalPosition({4, 4, 0});
    ball.SetSimulated(true);
    // Queried before any step runs: the body has to be back in the world at the node's new place
    // as soon as it is simulated again.
    EXPECT_EQ(world->OverlapPoint({4, 4}).size(), 1U);
    Run(0.1);
    EXPECT_NEAR(At(ball.GetNode()).x, 4.0F, 1e-5F);
    EXPECT_LT(At(ball.GetNode()).y, 4.0F);
}

TEST_F(BodyTest, SleepAndWakeUp) {
    Rigidbody2D& ball = Ball("Ball", {0, 0});
    ball.Sleep();
    EXPECT_TRUE(ball.IsSleeping());
    ball.WakeUp();
    EXPECT_FALSE(ball.IsSleeping());
    ball.SetVelocity({1, 0});
    // The velocity set just before must be dropped by Sleep(), otherwise the run would carry the
    // ball to 0.5.
    ball.Sleep();  // asleep, it keeps no velocity
    Run(0.5);
    EXPECT_EQ(At(ball.GetNode()).x, 0.0F);
}

TEST_F(BodyTest, BadSettingsAreRefused) {
    Rigidbody2D& ball = Ball("Ball", {0, 0});
    EXPECT_THROW(ball.SetMass(0), std::invalid_argument);
    EXPECT_THROW(ball.SetMass(std::nanf("")), std::invalid_argument);
    EXPECT_THROW(ball.SetLinearDrag(-1), std::invalid_argument);
    EXPECT_THROW(ball.MovePosition({INFINITY, 0}), std::invalid_argument);
    EXPECT_THROW(ball.GetNode().AddComponent<CircleCollider2D>(-1.0F), std::invalid_argument);
    EXPECT_THROW(ball.GetNode().AddComponent<BoxCollider2D>(Vector2{0, 1}), std::invalid_argument);
    // Layer indices run from 0 to 31, so 32 here and -1 below lie just outside either end.
    EXPECT_THROW(world->SetLayerCollision(32, 0, false), std::out_of_range);
    EXPECT_THROW(ball.GetNode().GetComponent<CircleCollider2D>()->SetLayer(-1), std::out_of_range);
    // A refused value leaves the old one in place: the mass is still the default after the two
    // failed calls above.
    EXPECT_EQ(ball.Mass(), 1.0F);
}

TEST_F(BodyTest, OneWorldPerScene) {
    EXPECT_EQ(&World::For(*scene), world);
    Rigidbody2D& ball = Ball("Ball", {0, 0});
    EXPECT_EQ(ball.GetWorld(), world);
    EXPECT_EQ(ball.GetNode().GetComponent<CircleCollider2D>()->GetWorld(), world);
}

}  // namespace
}  // namespace Physics
