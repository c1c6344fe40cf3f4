/*
 * Checks the physics world's distance, overlap and raycast queries, and the table that maps layer
 * names to numbers and masks. A shared scene holds one collider on each of three layers, spaced so
 * that a query's geometry and its mask can each decide what is found. The overlap tests compare
 * sorted node names. The distance test adds its own colliders around y = 10, clear of the shared
 * ones.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/physics/Layers.h"

namespace Physics {
namespace {

class QueryTest : public PhysicsFixture {
protected:
    // The circle reaches x = 1 and y = 1, the box spans x from 3 to 5 and the trigger y from 3 to
    // 5, so a gap of 2 parts the circle from each. The numbers in the tests depend on this.
    QueryTest() {
        // Layer 0: a circle at the origin; layer 3: a box at (4, 0); layer 5: a trigger at (0, 4).
        Place("Circle", {0, 0}).AddComponent<CircleCollider2D>(1.0F);
        auto& box = Place("Box", {4, 0}).AddComponent<BoxCollider2D>(Vector2{2, 2});
        box.SetLayer(3);
        auto& trigger = Place("Trigger", {0, 4}).AddComponent<CircleCollider2D>(1.0F);
        trigger.SetLayer(5);
        trigger.SetIsTrigger(true);
    }
    // Sorted so that tests don't depend on the order a query reports in. Duplicates stay, so a
    // collider found twice fails the comparison.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (Collider2D* collider : colliders) names.push_back(collider->GetNode().Name());
        std::sort(names.begin(), names.end());
        return names;
    }
    using Names_ = std::vector<std::string>;
};

TEST_F(QueryTest, DistanceBetweenColliders) {
    auto& a = Place("A", {0, 10}).AddComponent<CircleCollider2D>(1.0F);
    auto& b = Place("B", {5, 10}).AddComponent<CircleCollider2D>(0.5F);
    ColliderDistance d = world->Distance(a, b);
    ASSERT_TRUE(d.isValid);
    EXPECT_FALSE(d.isOverlapped);
    // Centres 5 apart less the radii 1 and 0.5 leave 3.5; the nearest points are at 0 + 1 and 5 -
    // 0.5.
    EXPECT_NEAR(d.distance, 3.5F, 1e-4F);
    EXPECT_NEAR(d.pointA.x, 1.0F, 1e-4F);
    EXPECT_NEAR(d.pointB.x, 4.5F, 1e-4F);
    EXPECT_NEAR(world->Distance(b, a).distance, 3.5F, 1e-4F);

    // Overlapping: the depth, negative.
    auto& c = Place("C", {1, 10}).AddComponent<CircleCollider2D>(0.5F);
    d = world->Distance(a, c);
    EXPECT_TRUE(d.isOverlapped);
    // The radii sum to 1.5 and the centres are 1 apart, so the depth is 0.5. The points cross
    // over: a's is its right edge, c's its left.
    EXPECT_NEAR(d.distance, -0.5F, 1e-3F);
    EXPECT_NEAR(d.pointA.x, 1.0F, 1e-3F);
    EXPECT_NEAR(d.pointB.x, 0.5F, 1e-3F);

    // A circle and a box, both ways, apart and overlapping.
    auto& box = Place("Box2", {4, 10}).AddComponent<BoxCollider2D>(Vector2{2, 2});
    EXPECT_NEAR(world->Distance(a, box).distance, 2.0F, 1e-3F);
    EXPECT_NEAR(world->Distance(box, a).distance, 2.0F, 1e-3F);
    // pointA belongs to the first argument: with the box first it is the box's left edge, 4 - 1.
    EXPECT_NEAR(world->Distance(box, a).pointA.x, 3.0F, 1e-3F);
    EXPECT_NEAR(world->Distance(box, a).pointB.x, 1.0F, 1e-3F);
    // The circle's centre on the box's edge: half its radius deep.
    EXPECT_NEAR(world->Distance(b, box).distance, -0.5F, 1e-3F);
    EXPECT_NEAR(world->Distance(box, b).distance, -0.5F, 1e-3F);
    EXPECT_TRUE(world->Distance(box, b).isOverlapped);

    // Out of the world: no answer.
    c.SetEnabled(false);
    EXPECT_FALSE(world->Distance(a, c).isValid);
}

TEST_F(QueryTest, OverlapPointRespectsTheMask) {
    EXPECT_EQ(Names(world->OverlapPoint({0.5F, 0.5F})), (Names_{"Circle"}));
    EXPECT_EQ(Names(world->OverlapPoint({4.9F, -0.9F})), (Names_{"Box"}));
    EXPECT_EQ(Names(world->OverlapPoint({0, 4.5F})), (Names_{"Trigger"}));
    EXPECT_TRUE(world->OverlapPoint({0.9F, 0.9F}).empty());  // inside the circle's bounds, not the circle
    // Bit n of the mask admits layer n, so clearing bit 3 hides the box even at its own centre.
    EXPECT_TRUE(world->OverlapPoint({4, 0}, ~(1U << 3)).empty());
    EXPECT_EQ(Names(world->OverlapPoint({4, 0}, 1U << 3)), (Names_{"Box"}));
}

TEST_F(QueryTest, OverlapCircleRespectsTheMask) {
    // A radius of 1.1 about x = 2 reaches 0.9 and 3.1, just past both edges; 0.9 falls short of
    // both.
    EXPECT_EQ(Names(world->OverlapCircle({2, 0}, 1.1F)), (Names_{"Box", "Circle"}));
    EXPECT_EQ(Names(world->OverlapCircle({2, 0}, 1.1F, 1U)), (Names_{"Circle"}));
    EXPECT_TRUE(world->OverlapCircle({2, 0}, 0.9F).empty());
    EXPECT_EQ(Names(world->OverlapCircle({0, 2}, 3.5F)), (Names_{"Box", "Circle", "Trigger"}));
    EXPECT_EQ(Names(world->OverlapCircle({0, 2}, 3.5F, (1U << 5) | (1U << 3))), (Names_{"Box", "Trigger"}));
    EXPECT_THROW(world->OverlapCircle({0, 0}, -1), std::invalid_argument);
}

TEST_F(QueryTest, RaycastFindsTheFirstHitInTheMask) {
    std::optional<RaycastHit> hit = world->Raycast({-5, 0}, {1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetNode().Name(), "Circle");
    EXPECT_NEAR(hit->point.x, -1.0F, 1e-4F);
    EXPECT_NEAR(hit->normal.x, -1.0F, 1e-4F);
    EXPECT_NEAR(hit->distance, 4.0F, 1e-4F);

    // Past the circle by its mask; the direction need not be a unit.
    hit = world->Raycast({-5, 0}, {10, 0}, 100, ~1U);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetNode().Name(), "Box");
    // From -5 to the box's side at 3, in world units: the direction's length of 10 doesn't scale
    // it.
    EXPECT_NEAR(hit->distance, 8.0F, 1e-4F);

    EXPECT_FALSE(world->Raycast({-5, 0}, {1, 0}, 3.9F));  // short of it
    EXPECT_FALSE(world->Raycast({-5, 0}, {0, 1}, 100));
    // A zero direction or a zero length is a miss, not an error.
    EXPECT_FALSE(world->Raycast({-5, 0}, {0, 0}, 100));
    EXPECT_FALSE(world->Raycast({-5, 0}, {1, 0}, 0));
    hit = world->Raycast({0, 10}, {0, -1}, 100, 1U << 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetNode().Name(), "Trigger");
    EXPECT_NEAR(hit->point.y, 5.0F, 1e-4F);
}

TEST(PhysicsLayers, NamesGiveLayersAndMasks) {
    Layers::SetName(12, "Probe");
    Layers::SetName(13, "Other");
    EXPECT_EQ(Layers::NameToLayer("Probe"), 12);
    EXPECT_EQ(Layers::NameToLayer("Nothing"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    // Unknown names add no bit and raise no error.
    EXPECT_EQ(Layers::GetMask({"Probe", "Other", "Nothing"}), (1U << 12) | (1U << 13));
    Layers::SetName(12, "Renamed");
    EXPECT_EQ(Layers::NameToLayer("Probe"), -1);
    EXPECT_THROW(Layers::SetName(32, "Out"), std::out_of_range);
    EXPECT_THROW(Layers::SetName(-1, "Out"), std::out_of_range);
}

}  // namespace
}  // namespace Physics
