/*
 * Covers what colliders report when they meet, part or vanish. Balls, walls and triggers are
 * placed through the fixture, a recorder listens to chosen colliders, and after each stretch of
 * time the test takes the lines gathered so far and compares them. The later tests remove nodes,
 * components or the world itself while contacts and joints are live. Timing matters throughout:
 * distances and speeds are chosen so that a meeting falls inside one particular run.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <vector>

namespace Physics {
namespace {

// What each collider was told, as "Entered:Other" lines.
struct Recorder {
    std::vector<std::string> lines;
    // The listeners behind these connections write through the recorder's address, so a Recorder
    // must stay where it is once it has watched something.
    std::vector<Engine::Connection> connections;

    void Watch(Collider2D& collider) {
        // The name is copied into the listeners because they run long after this call has
        // returned, and possibly while the node is being destroyed.
        const std::string self = collider.GetNode().Name();
        auto add = [this, self](const char* kind) {
            return [this, self, kind](Collider2D& other) {
                lines.push_back(self + "." + kind + ":" + other.GetNode().Name());
            };
        };
        connections.push_back(collider.TriggerEntered.Add(add("TriggerEntered")));
        connections.push_back(collider.TriggerExited.Add(add("TriggerExited")));
        connections.push_back(collider.CollisionEntered.Add(add("CollisionEntered")));
        connections.push_back(collider.CollisionExited.Add(add("CollisionExited")));
    }
    // Which of a pair hears first is Box2D's choice: sorted.
    std::vector<std::string> Take() {
        std::sort(lines.begin(), lines.end());
        // Hands the lines over and leaves the list empty, so each call tells only what happened
        // since the one before.
        return std::exchange(lines, {});
    }
};

using Lines = std::vector<std::string>;

class ContactTest : public PhysicsFixture {
protected:
    // The body's node must carry a collider, since the result is dereferenced unchecked; Ball()
    // adds one.
    Collider2D& ColliderOf(Rigidbody2D& body) { return *body.GetNode().GetComponent<Collider2D>(); }
    Recorder recorder;
};

TEST_F(ContactTest, CollisionsAreReportedOnBothSidesAfterTheStep) {
    Rigidbody2D& a = Ball("A", {0, 0});
    Rigidbody2D& b = Ball("B", {3, 0});
    recorder.Watch(ColliderOf(a));
    recorder.Watch(ColliderOf(b));
    // With full bounciness and equal masses, a head-on hit passes the whole velocity from one ball
    // to the other.
    ColliderOf(a).SetBounciness(1);
    ColliderOf(b).SetBounciness(1);
    a.SetVelocity({4, 0});
    // The balls touch when A's centre is at 2, after 0.5 s at 4 units/s. At 0.4 s it is at 1.6 and
    // nothing may be reported; by 0.9 s they have met and parted.
    Run(0.4);
    EXPECT_TRUE(recorder.Take().empty());
    Run(0.5);
    EXPECT_EQ(recorder.Take(),
              (Lines{"A.CollisionEntered:B", "A.CollisionExited:B", "B.CollisionEntered:A", "B.CollisionExited:A"}));
    Run(0.5);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_NEAR(b.Velocity().x, 4.0F, 0.05F);  // the whole push went over
    EXPECT_NEAR(a.Velocity().x, 0.0F, 0.05F);
}

TEST_F(ContactTest, TheLayerMatrixBlocksChosenPairs) {
    // Layer 1 meets layer 0 but not layer 1: an enemy crowd passing through itself, stopped by a wall.
    world->SetLayerCollision(1, 1, false);
    EXPECT_FALSE(world->GetLayerCollision(1, 1));
    EXPECT_TRUE(world->GetLayerCollision(1, 0));
    Rigidbody2D& a = Ball("A", {0, 0});
    Rigidbody2D& b = Ball("B", {3, 0});
    ColliderOf(a).SetLayer(1);
    ColliderOf(b).SetLayer(1);
    Engine::Node& wall = Place("Wall", {8, 0});
    wall.AddComponent<BoxCollider2D>(Vector2{1, 10});
    recorder.Watch(ColliderOf(a));
    recorder.Watch(ColliderOf(b));
    a.SetVelocity({4, 0});
    Run(1);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_GT(At(a.GetNode()).x, 3.5F);  // through B
    EXPECT_EQ(b.Velocity().x, 0.0F);
    // The wall's near face is at 7.5, so A's centre can get to about 7, which takes 1.75 s of the
    // 2.5 s run by then. The wall keeps layer 0 and is not watched, so only A's line appears.
    Run(1.5);
    EXPECT_EQ(recorder.Take(), (Lines{"A.CollisionEntered:Wall"}));
    EXPECT_LT(At(a.GetNode()).x, 7.0F);

    // Turned off while touching: the contact ends.
    world->SetLayerCollision(0, 1, false);
    Run(0.1);
    EXPECT_EQ(recorder.Take(), (Lines{"A.CollisionExited:Wall"}));
}

TEST_F(ContactTest, TriggersReportEnterAndExitOnceEach) {
    Engine::Node& zone = Place("Zone", {5, 0});
    auto& trigger = zone.AddComponent<CircleCollider2D>(1.0F);
    trigger.SetIsTrigger(true);
    Rigidbody2D& ball = Ball("Ball", {0, 0});
    recorder.Watch(trigger);
    recorder.Watch(ColliderOf(ball));
    // The shapes overlap while the ball's centre is between 3.5 and 6.5, from 0.7 s to 1.3 s. The
    // first run ends at 1 s, inside the zone, and the second at 2.5 s, far beyond it.
    ball.SetVelocity({5, 0});
    Run(1);
    EXPECT_EQ(recorder.Take(), (Lines{"Ball.TriggerEntered:Zone", "Zone.TriggerEntered:Ball"}));
    Run(1.5);
    EXPECT_EQ(recorder.Take(), (Lines{"Ball.TriggerExited:Zone", "Zone.TriggerExited:Ball"}));
    // A trigger does not stop what goes through it.
    EXPECT_NEAR(ball.Velocity().x, 5.0F, 1e-4F);
    EXPECT_GT(At(ball.GetNode()).x, 10.0F);
}

TEST_F(ContactTest, LeavingTheWorldEndsItsContacts) {
    Engine::Node& zone = Place("Zone", {0, 0});
    zone.AddComponent<CircleCollider2D>(2.0F).SetIsTrigger(true);
    Rigidbody2D& ball = Ball("Ball", {0, 0});
    recorder.Watch(*zone.GetComponent<Collider2D>());
    Run(0.1);
    EXPECT_EQ(recorder.Take(), (Lines{"Zone.TriggerEntered:Ball"}));
    // The exit is read without a step in between: leaving the simulation reports it at once,
    // whereas entering again needs a step to find the overlap. Deactivating the node below follows
    // the same pattern.
    ball.SetSimulated(false);
    EXPECT_EQ(recorder.Take(), (Lines{"Zone.TriggerExited:Ball"}));
    ball.SetSimulated(true);
    Run(0.1);
    EXPECT_EQ(recorder.Take(), (Lines{"Zone.TriggerEntered:Ball"}));
    ball.GetNode().SetActive(false);
    EXPECT_EQ(recorder.Take(), (Lines{"Zone.TriggerExited:Ball"}));
    ball.GetNode().SetActive(true);
    Run(0.1);
    EXPECT_EQ(recorder.Take(), (Lines{"Zone.TriggerEntered:Ball"}));
    Engine::Destroy(ball.GetNode());
    // Destroying is followed by a step before the exit is checked, and the run after that makes
    // sure it is not reported a second time.
    runtime.Step();
    EXPECT_EQ(recorder.Take(), (Lines{"Zone.TriggerExited:Ball"}));
    Run(0.1);
    EXPECT_TRUE(recorder.Take().empty());
}

TEST_F(ContactTest, DestroyingANodeMidContactIsSafe) {
    world->SetGravity({0, -10});
    Engine::Node& ground = Place("Ground", {0, -1});
    ground.AddComponent<BoxCollider2D>(Vector2{20, 1});
    std::vector<Rigidbody2D*> balls;
    // Placed 0.9 apart with a diameter of 1, neighbouring balls overlap, so they are in contact
    // with each other as well as with the ground, whose top is at -0.5.
    for (int i = 0; i < 6; ++i) balls.push_back(&Ball("Ball" + std::to_string(i), {0.9F * static_cast<float>(i), 0}));
    // A listener that destroys what it touches, and bodies with joints.
    int destroyed = 0;
    Engine::Connection c = ground.GetComponent<Collider2D>()->CollisionEntered.Add([&](Collider2D& other) {
        if (other.GetNode().Name() == "Ball0" || other.GetNode().Name() == "Ball3") {
            Engine::Destroy(other.GetNode());
            ++destroyed;
        }
    });
    // All joints pull towards the origin, which keeps the row pressed together while members of it
    // disappear.
    for (Rigidbody2D* ball : balls) ball->GetNode().AddComponent<TargetJoint2D>().SetTarget({0, 0});
    Run(0.5);
    // Exactly two: a ball already marked for destruction must not enter the ground again.
    EXPECT_EQ(destroyed, 2);
    // The ground goes while the others rest on it, then a ball's collider alone, then the rest.
    Engine::Destroy(ground);
    Engine::Destroy(*balls[1]->GetNode().GetComponent<CircleCollider2D>());
    // This removes the body alone; its node, collider and joint remain. The pointers to balls 0
    // and 3 may not be used any more, as the listener destroyed their nodes.
    Engine::Destroy(*balls[2]);
    Run(0.5);
    // Ball 1 lost its collider and the ground is gone, so nothing may be found where the two used
    // to meet.
    EXPECT_TRUE(world->OverlapPoint({0.9F, -0.5F}).empty());
    for (Engine::Node* node : scene->Roots()) {
        if (node->Name().starts_with("Ball")) Engine::Destroy(*node);
    }
    Run(0.5);
    EXPECT_TRUE(world->OverlapCircle({0, 0}, 100).empty());
}

TEST_F(ContactTest, AThrowingListenerLosesNoOtherEvent) {
    Engine::Node& zone = Place("Zone", {0, 0});
    auto& trigger = zone.AddComponent<CircleCollider2D>(2.0F);
    trigger.SetIsTrigger(true);
    recorder.Watch(trigger);  // heard before the throwing listener, which ends the zone's own raise
    Engine::Connection c = trigger.TriggerEntered.Add([](Collider2D&) { throw std::runtime_error("listener"); });
    Rigidbody2D& a = Ball("A", {0, 0});
    // B sits one diameter above A and inside the zone, so a single run has to deliver both trigger
    // pairs and a collision.
    Rigidbody2D& b = Ball("B", {0, 1});
    recorder.Watch(ColliderOf(a));
    recorder.Watch(ColliderOf(b));
    Run(0.1);
    const Lines lines = recorder.Take();
    // Each line is searched for separately, so a missing event is named in the failure message and
    // extra lines do no harm.
    for (const char* line : {"A.TriggerEntered:Zone", "B.TriggerEntered:Zone", "Zone.TriggerEntered:A",
                             "Zone.TriggerEntered:B", "A.CollisionEntered:B", "B.CollisionEntered:A"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST_F(ContactTest, TheWorldMayGoBeforeOrAfterItsBodies) {
    Rigidbody2D& a = Ball("A", {0, 0});
    Rigidbody2D& b = Ball("B", {0.5F, 0});
    auto& joint = a.GetNode().AddComponent<TargetJoint2D>();
    Run(0.1);
    // The world lives on a node of its own and can be destroyed like any other; the fixture's
    // world pointer must not be used after this.
    Engine::Destroy(world->GetNode());
    runtime.Step();
    EXPECT_EQ(a.GetWorld(), nullptr);
    EXPECT_FALSE(joint.InWorld());
    EXPECT_FALSE(b.GetNode().GetComponent<Collider2D>()->InWorld());
    // Detached: they answer, do nothing and go quietly.
    a.SetVelocity({1, 0});
    a.AddForce({1, 0});
    joint.SetTarget({3, 3});
    // The velocity given to a detached body is not kept, so it reads back as zero.
    EXPECT_EQ(a.Velocity().x, 0.0F);
    Engine::Destroy(a.GetNode());
    Run(0.1);
    // Bodies left for the runtime's shutdown, after a new world was made.
    Ball("C", {0, 0});
    Run(0.1);
}

TEST_F(ContactTest, CollidersOnChildrenMoveWithTheirBody) {
    Engine::Node& enemy = Place("Enemy", {0, 0});
    Engine::Node& feet = enemy.CreateChild("Feet");
    feet.SetLocalPosition({0, -1, 0});
    // The shape first, the body after: it moves onto the body.
    auto& collider = feet.AddComponent<CircleCollider2D>(0.5F);
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    auto& body = enemy.AddComponent<Rigidbody2D>();
    // The collider on the child finds the parent's body as soon as that is added, with no step
    // needed.
    EXPECT_EQ(collider.AttachedRigidbody(), &body);
    body.SetVelocity({2, 0});
    Run(1);
    // The feet hang 1 below the enemy, so the shape is looked for at the body's current x and that
    // height. The body has no other collider, hence exactly one hit.
    const auto found = world->OverlapPoint({At(enemy).x, -1});
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0], &collider);
    EXPECT_NEAR(At(feet).x, 2.0F, 0.05F);
}

}  // namespace
}  // namespace Physics
