/*
 * Checks the tweens that move, scale, rotate, punch or lead a node along a path. A table pairs a
 * call that starts a one-second tween with a check of the node afterwards, and one parameterized
 * test runs each pair on a node under a moved and turned parent. The remaining tests step part of
 * the way to look at what happens between start and end: other axes staying free, the swings of a
 * punch, and the speed and shape of a path.
 */
#include "TweenFixture.h"

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/NodeTweens.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace Tween {
namespace {

using Engine::Node;
using Engine::Vector3;

// For positions that pass through the parent's rotation and its offset of 100, where float
// rounding makes exact equality too strict. Values set directly in local space are compared with
// EXPECT_EQ instead.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

// One row of the helper table: make starts a tween of one second on the node and returns its
// handle, and check inspects the node once that second has passed.
struct NodeCase {
    const char* name;
    std::function<Handle(Node&)> make;
    std::function<void(const Node&)> check;
};

// The node starts at local (1, 2, 3) under a parent at (100, 0, 0) turned by 30 degrees.
class NodeTweenTest : public TweenFixture, public ::testing::WithParamInterface<NodeCase> {
protected:
    // The parent's offset and turn make local and world values differ, so a helper that mixed up
    // the two spaces would miss its target. The three distinct local coordinates show which axis
    // was touched.
    NodeTweenTest() {
        parent.SetLocalPosition({100, 0, 0});
        parent.SetLocalRotation(30);
        node.SetLocalPosition({1, 2, 3});
    }

    // The order of these two members matters: node is created from parent, so parent must be
    // initialized first. Both are references to nodes created through the runtime of the base
    // fixture, which is built before them.
    Node& parent = runtime.Scenes().PersistentScene().CreateNode("Parent");
    Node& node = parent.CreateChild("Node");
};

TEST_P(NodeTweenTest, EndsOnWhatItSetsAndLeavesTheRest) {
    const NodeCase& c = GetParam();
    Handle tween = c.make(node);
    // One step covers the whole duration, so the tween finishes and, being auto-killed by default,
    // leaves its handle inactive.
    Step(1.0);
    EXPECT_FALSE(tween.IsActive());
    c.check(node);
}

INSTANTIATE_TEST_SUITE_P(Helpers, NodeTweenTest,
                         ::testing::Values(NodeCase{"MoveLocal",
                                                    [](Node& n) {
                                                        return MoveLocal(n, {5, 6, 7}, 1.0);
                                                    },
                                                    [](const Node& n) {
                                                        EXPECT_EQ(n.LocalPosition(), (Vector3{5, 6, 7}));
                                                    }},
                                           NodeCase{"MoveLocalX", [](Node& n) { return MoveLocalX(n, 5, 1.0); },
                                                    [](const Node& n) {
                                                        EXPECT_EQ(n.LocalPosition(), (Vector3{5, 2, 3}));
                                                    }},
                                           NodeCase{"MoveLocalY", [](Node& n) { return MoveLocalY(n, 6, 1.0); },
                                                    [](const Node& n) {
                                                        EXPECT_EQ(n.LocalPosition(), (Vector3{1, 6, 3}));
                                                    }},
                                           NodeCase{"Move",
                                                    [](Node& n) {
                                                        return Move(n, {5, 6, 7}, 1.0);
                                                    },
                                                    [](const Node& n) {
                                                        ExpectNear(n.WorldPosition(), {5, 6, 7});
                                                    }},
                                           NodeCase{"MoveX", [](Node& n) { return MoveX(n, 5, 1.0); },
                                                    [](const Node& n) {
                                                        // y stays where it was in the world
                                                        const Vector3 before = n.Parent()->TransformPoint({1, 2, 3});
                                                        // The parent never moves, so transforming the
                                                        // original local (1, 2, 3) now still gives the
                                                        // starting world position. Because the parent is
                                                        // turned, a move along world x changes local x and y
                                                        // together; writing local x alone would shift the
                                                        // world y as well.
                                                        ExpectNear(n.WorldPosition(), {5, before.y, before.z});
                                                    }},
                                           NodeCase{"MoveY", [](Node& n) { return MoveY(n, 6, 1.0); },
                                                    [](const Node& n) {
                                                        const Vector3 before = n.Parent()->TransformPoint({1, 2, 3});
                                                        ExpectNear(n.WorldPosition(), {before.x, 6, before.z});
                                                    }},
                                           NodeCase{"ScaleUniform", [](Node& n) { return Scale(n, 2.0f, 1.0); },
                                                    [](const Node& n) {
                                                        EXPECT_EQ(n.LocalScale(), (Vector3{2, 2, 2}));
                                                    }},
                                           NodeCase{"ScaleVector",
                                                    [](Node& n) {
                                                        return Scale(n, Vector3{2, 3, 4}, 1.0);
                                                    },
                                                    [](const Node& n) {
                                                        EXPECT_EQ(n.LocalScale(), (Vector3{2, 3, 4}));
                                                    }},
                                           NodeCase{"ScaleX", [](Node& n) { return ScaleX(n, 2, 1.0); },
                                                    [](const Node& n) {
                                                        // The untouched axes keep the scale of 1 that a new
                                                        // node has.
                                                        EXPECT_EQ(n.LocalScale(), (Vector3{2, 1, 1}));
                                                    }},
                                           NodeCase{"ScaleY", [](Node& n) { return ScaleY(n, 0, 1.0); },
                                                    [](const Node& n) {
                                                        EXPECT_EQ(n.LocalScale(), (Vector3{1, 0, 1}));
                                                    }},
                                           NodeCase{"RotateLocal", [](Node& n) { return RotateLocal(n, -90, 1.0); },
                                                    [](const Node& n) { EXPECT_EQ(n.LocalRotation(), -90.0f); }},
                                           NodeCase{"Rotate", [](Node& n) { return Rotate(n, 180, 1.0); },
                                                    [](const Node& n) {
                                                        // World rotation is the parent's 30 degrees plus the
                                                        // local one, so reaching 180 in the world takes 150
                                                        // locally.
                                                        EXPECT_NEAR(n.WorldRotation(), 180.0f, 1e-4);
                                                        EXPECT_NEAR(n.LocalRotation(), 150.0f, 1e-4);
                                                    }}),
                         [](const ::testing::TestParamInfo<NodeCase>& test) { return std::string(test.param.name); });

using NodeMotionTest = TweenFixture;

// An axis tween must write its own component onto the node's current vector at each step. If it
// wrote back a whole vector remembered from its start, the y and z set half-way would be lost.
TEST_F(NodeMotionTest, AnAxisTweenLeavesTheOtherAxesToWhoeverMovesThem) {
    Node& node = runtime.Scenes().PersistentScene().CreateNode("Card");
    MoveLocalX(node, 10, 1.0).SetEase(Ease::Linear);
    ScaleY(node, 3, 1.0).SetEase(Ease::Linear);
    Step(0.5);
    // Passes the tweened x back unchanged, so only the axes the tween does not own are altered.
    node.SetLocalPosition({node.LocalPosition().x, 7, 8});  // someone else moves y and z mid-way
    node.SetLocalScale({2, node.LocalScale().y, 4});
    Step(0.5);
    EXPECT_EQ(node.LocalPosition(), (Vector3{10, 7, 8}));
    EXPECT_EQ(node.LocalScale(), (Vector3{2, 3, 4}));
}

TEST_F(NodeMotionTest, PunchSwingsAroundTheStartAndReturns) {
    Node& node = runtime.Scenes().PersistentScene().CreateNode("Icon");
    Node& stiff = runtime.Scenes().PersistentScene().CreateNode("Stiff");
    // 4 half swings over the second.
    PunchScale(node, 0.5f, 1.0, 4, 1).SetEase(Ease::Linear);
    // Same punch but with 0 as the last argument, which takes away the swing to the other side.
    PunchScale(stiff, 0.5f, 1.0, 4, 0).SetEase(Ease::Linear);
    Step(0.125);  // the first peak, decayed by an eighth
    // With 4 half swings, an eighth of the time is the middle of the first one: sin(4 * pi *
    // 0.125) = 1, times 0.5 and the remaining 0.875, gives a scale of 1.4375.
    EXPECT_NEAR(node.LocalScale().x, 1 + 0.5 * 0.875, 1e-5);
    Step(0.25);  // the swing to the other side
    // At 0.375 the sine is -1 and 0.625 of the strength remains, so the scale is 1 - 0.3125 =
    // 0.6875. The stiff one rests at 1 in this half swing.
    EXPECT_NEAR(node.LocalScale().y, 1 - 0.5 * 0.625, 1e-5);
    EXPECT_NEAR(stiff.LocalScale().y, 1, 1e-5);
    Step(0.625);
    // The end is compared exactly: a punch must leave no rounding residue on the scale.
    EXPECT_EQ(node.LocalScale(), Vector3::One());
    EXPECT_EQ(stiff.LocalScale(), Vector3::One());
}

TEST_F(NodeMotionTest, PathRunsAtAnEvenSpeedThroughItsSegments) {
    Node& node = runtime.Scenes().PersistentScene().CreateNode("Coin");
    // A straight first segment whose control points crowd its start (its curve parameter would be
    // at 2.375 half-way), then a straight climb: 40 units in all.
    PathLocal(node, {{10, 0, 0}, {1, 0, 0}, {2, 0, 0}, {10, 30, 0}, {10, 10, 0}, {10, 20, 0}}, 1.0)
        .SetEase(Ease::Linear);
    // Points come in threes: the segment's end, then its two control points. Progress is a share
    // of the total length, so 0.125 of 40 units is 5 units along the first segment, far from where
    // the control points alone would put it.
    Step(0.125);
    ExpectNear(node.LocalPosition(), {5, 0, 0});
    Step(0.125);
    ExpectNear(node.LocalPosition(), {10, 0, 0});
    Step(0.375);
    // At 0.625 of the time 25 units are covered: 10 on the first segment and 15 up the second.
    ExpectNear(node.LocalPosition(), {10, 15, 0});
    Step(0.375);
    EXPECT_EQ(node.LocalPosition(), (Vector3{10, 30, 0}));
}

TEST_F(NodeMotionTest, PathFollowsTheCurveOfItsControlPoints) {
    Node& node = runtime.Scenes().PersistentScene().CreateNode("Coin");
    node.SetLocalPosition({0, 0, 0});
    // An arch symmetric about its middle, whose curve is at (5, 7.5) half-way.
    PathLocal(node, {{10, 0, 0}, {0, 10, 0}, {10, 10, 0}}, 0.55).SetEase(Ease::Linear);
    // Half of 0.55 s. By symmetry half the arc length falls on curve parameter 0.5, where y =
    // 0.375 * 10 + 0.375 * 10 = 7.5, so even speed does not shift the expected point.
    Step(0.275);
    ExpectNear(node.LocalPosition(), {5, 7.5f, 0});
}

TEST_F(NodeMotionTest, PathNeedsThreePointsPerSegment) {
    Node& node = runtime.Scenes().PersistentScene().CreateNode("Coin");
    // Two points cannot form a segment. The call itself throws, before any step.
    EXPECT_THROW(PathLocal(node, {{1, 0, 0}, {2, 0, 0}}, 1.0), std::invalid_argument);
}

}  // namespace
}  // namespace Tween
