/*
 * Tests the joint that pulls a body towards a target point with a spring of limited force. A joint
 * takes part in the world only while it is enabled and its node has a body, which the tests check
 * directly and by running time. Changes of force, target or constraints are made between runs, and
 * their effect is read from the ball's position.
 */
#include "PhysicsFixture.h"

namespace Physics {
namespace {

using JointTest = PhysicsFixture;

TEST_F(JointTest, PullsTowardsTheTargetNoHarderThanTheMaximumForce) {
    Rigidbody2D& light = Ball("Light", {0, 0});
    Rigidbody2D& heavy = Ball("Heavy", {0, 10});
    heavy.SetMass(4);
    for (Rigidbody2D* body : {&light, &heavy}) {
        auto& joint = body->GetNode().AddComponent<TargetJoint2D>();
        joint.SetMaxForce(8);
        // The target shares the body's height, so the pull is purely horizontal and y should not
        // change.
        joint.SetTarget({20, body->Position().y});
        EXPECT_TRUE(joint.InWorld());
    }
    Run(0.5);
    // Capped at 8: at most 8 / mass of acceleration, so at most a·t²/2 covered.
    const float lightX = At(light.GetNode()).x;
    const float heavyX = At(heavy.GetNode()).x;
    EXPECT_GT(lightX, 0.5F);
    // For mass 1 the bound is 0.5 · 8 · 0.25 = 1 unit; the heavy ball below gets 8 / 4 = 2 of
    // acceleration and so 0.25.
    EXPECT_LE(lightX, 0.5F * 8.0F * 0.25F + 0.05F);
    EXPECT_LE(light.Velocity().x, 8.0F * 0.5F + 0.01F);
    EXPECT_GT(heavyX, 0.1F);
    EXPECT_LE(heavyX, 0.5F * 2.0F * 0.25F + 0.05F);
    EXPECT_LT(heavyX, lightX / 2);
    EXPECT_NEAR(At(light.GetNode()).y, 0.0F, 1e-4F);

    // With force to spare the spring settles both on the target.
    for (Rigidbody2D* body : {&light, &heavy}) body->GetNode().GetComponent<TargetJoint2D>()->SetMaxForce(1000);
    Run(3);
    for (Rigidbody2D* body : {&light, &heavy}) {
        EXPECT_NEAR(At(body->GetNode()).x, 20.0F, 0.05F);
        EXPECT_NEAR(body->Velocity().x, 0.0F, 0.05F);
    }
}

TEST_F(JointTest, AJointMadeBeforeItsBodyWaitsForIt) {
    Engine::Node& node = Place("Enemy", {0, 0});
    auto& joint = node.AddComponent<TargetJoint2D>();
    joint.SetTarget({5, 0});
    EXPECT_FALSE(joint.InWorld());
    auto& body = node.AddComponent<Rigidbody2D>();
    node.AddComponent<CircleCollider2D>(0.5F);
    // True right after the body is added, before any step, and the target set earlier must still
    // be in force.
    EXPECT_TRUE(joint.InWorld());
    Run(3);
    EXPECT_NEAR(body.Position().x, 5.0F, 0.05F);
}

TEST_F(JointTest, DisablingTheJointLetsGoAndZeroForceHoldsNothing) {
    Rigidbody2D& ball = Ball("Ball", {0, 0});
    auto& joint = ball.GetNode().AddComponent<TargetJoint2D>();
    joint.SetTarget({5, 0});
    joint.SetEnabled(false);
    EXPECT_FALSE(joint.InWorld());
    Run(1);
    EXPECT_EQ(At(ball.GetNode()).x, 0.0F);

    // Set before the joint is enabled again, so there is no moment at which it pulls with its
    // earlier force.
    joint.SetMaxForce(0);
    joint.SetEnabled(true);
    EXPECT_TRUE(joint.InWorld());
    Run(1);
    EXPECT_EQ(At(ball.GetNode()).x, 0.0F);

    joint.SetMaxForce(100);  // the body fell asleep meanwhile: a new force wakes it
    Run(1);
    EXPECT_GT(At(ball.GetNode()).x, 1.0F);
}

TEST_F(JointTest, FrozenBodiesStayWhileTheJointPulls) {
    // A stunned enemy: position and rotation frozen, the joint still set.
    Rigidbody2D& ball = Ball("Ball", {0, 0});
    auto& joint = ball.GetNode().AddComponent<TargetJoint2D>();
    joint.SetTarget({5, 5});
    ball.SetConstraints(FreezeAll);
    ball.SetVelocity({});
    Run(1);
    EXPECT_EQ(At(ball.GetNode()).x, 0.0F);
    EXPECT_EQ(At(ball.GetNode()).y, 0.0F);
    // The new set replaces the old one: naming rotation alone frees both axes, and the untouched
    // joint starts to move the ball.
    ball.SetConstraints(FreezeRotation);
    Run(2);
    EXPECT_NEAR(At(ball.GetNode()).x, 5.0F, 0.1F);
}

TEST_F(JointTest, BadSettingsAreRefused) {
    Rigidbody2D& ball = Ball("Ball", {0, 0});
    auto& joint = ball.GetNode().AddComponent<TargetJoint2D>();
    EXPECT_THROW(joint.SetMaxForce(-1), std::invalid_argument);
    EXPECT_THROW(joint.SetFrequency(0), std::invalid_argument);
    EXPECT_THROW(joint.SetDampingRatio(-0.5F), std::invalid_argument);
    EXPECT_THROW(joint.SetTarget({std::nanf(""), 0}), std::invalid_argument);
    // The refused value did not replace the default.
    EXPECT_EQ(joint.MaxForce(), 1000.0F);
}

}  // namespace
}  // namespace Physics
