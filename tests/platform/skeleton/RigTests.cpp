/*
 * Poses a gift-box rig directly from its animation data, without tracks or mixing, and checks the
 * bones, slots, skins and world transforms that result. Animations write local values into the
 * rig; UpdateWorldTransform then turns these into world values that follow the parents, so a test
 * that changes a local value calls it before reading the world ones.
 */
#include "SkeletonTestData.h"

#include "platform/skeleton/Rig.h"

#include <gtest/gtest.h>

#include <string>

namespace Skeleton {
namespace {

using Testing::GiftBox;

constexpr float Near = 1e-4f;

struct PoseCase {
    float time;
    float lidY;  // setup 0.6 plus the translate key
    float lidRotation;
    float boxScaleX;
    float lidAlpha;
    const char* sparkle;  // the sparkle slot's attachment
};

class TimelineTest : public ::testing::TestWithParam<PoseCase> {};

TEST_P(TimelineTest, InterpolatesLinearlyBetweenKeys) {
    const PoseCase& pose = GetParam();
    Rig rig(GiftBox());
    GiftBox()->FindAnimation("action_in")->Apply(rig, pose.time, 1);
    EXPECT_NEAR(rig.FindBone("lid")->Local().Y, pose.lidY, Near);
    EXPECT_NEAR(rig.FindBone("lid")->Local().Rotation, pose.lidRotation, Near);
    EXPECT_NEAR(rig.FindBone("box")->Local().ScaleX, pose.boxScaleX, Near);
    EXPECT_NEAR(rig.FindSlot("lid")->Color().a, pose.lidAlpha, Near);
    EXPECT_EQ(rig.FindSlot("sparkle")->Attachment(), pose.sparkle);
    // Untouched by this animation.
    EXPECT_EQ(rig.FindBone("text")->Local(), GiftBox()->FindBone("text")->Setup);
}

// lidAlpha falls from 1 to 0.5 at 0.6 s and to 0 at 1.2 s, so at 1.0 s it is 0.5 × 0.2 / 0.6 =
// 1/6. The sparkle attachment does not blend: it is switched on at 0.6 s and gone by 1.0 s.
INSTANTIATE_TEST_SUITE_P(
    Keys, TimelineTest,
    ::testing::Values(PoseCase{0.0f, 0.6f, 0, 1.0f, 1.0f, ""}, PoseCase{0.15f, 0.725f, -7.5f, 1.1f, 0.875f, ""},
                      PoseCase{0.3f, 0.85f, -15, 1.2f, 0.75f, ""}, PoseCase{0.45f, 0.975f, -22.5f, 1.1f, 0.625f, ""},
                      PoseCase{0.6f, 1.1f, -30, 1.0f, 0.5f, "sparkle"},
                      PoseCase{0.9f, 1.1f, -30, 1.0f, 0.25f, "sparkle"}, PoseCase{1.0f, 1.1f, -30, 1.0f, 1.0f / 6, ""},
                      PoseCase{1.2f, 1.1f, -30, 1.0f, 0.0f, ""}));

TEST(RigTest, AlphaBlendsOverTheCurrentPose) {
    Rig rig(GiftBox());
    // Half of the way from the setup pose to the key: 0 to −30 gives −15, and 0.6 to 1.1 gives
    // 0.85.
    GiftBox()->FindAnimation("action_in")->Apply(rig, 0.6f, 0.5f);
    EXPECT_NEAR(rig.FindBone("lid")->Local().Rotation, -15, Near);
    EXPECT_NEAR(rig.FindBone("lid")->Local().Y, 0.85f, Near);
}

TEST(RigTest, SetupPoseUndoesAnAnimation) {
    Rig rig(GiftBox());
    // At 0.8 s the lid is raised, turned and partly faded and the sparkle is shown, so the reset
    // has something to undo in bones and slots.
    GiftBox()->FindAnimation("action_in")->Apply(rig, 0.8f, 1);
    rig.SetToSetupPose();
    for (const Bone& bone : rig.Bones()) EXPECT_EQ(bone.Local(), bone.Data().Setup) << bone.Name();
    EXPECT_EQ(rig.FindSlot("sparkle")->Attachment(), "");
    EXPECT_EQ(rig.FindSlot("lid")->Color(), Render::Color::White());
}

TEST(RigTest, SkinsChooseTheSprites) {
    Rig rig(GiftBox());
    const Slot& body = *rig.FindSlot("body");
    const Slot& lid = *rig.FindSlot("lid");
    Slot& sparkle = *rig.FindSlot("sparkle");
    EXPECT_EQ(rig.SkinName(), "default");
    EXPECT_EQ(rig.SpriteOf(body), "gift_box_body");
    EXPECT_EQ(rig.SpriteOf(sparkle), "");  // no attachment in the setup pose

    EXPECT_TRUE(rig.SetSkin("red"));
    EXPECT_EQ(rig.SpriteOf(body), "gift_box_body_red");
    EXPECT_EQ(rig.SpriteOf(lid), "gift_box_lid_red");
    sparkle.SetAttachment("sparkle");
    EXPECT_EQ(rig.SpriteOf(sparkle), "gift_box_sparkle");  // "red" names none: the default skin's
    sparkle.SetAttachment("glow");
    EXPECT_EQ(rig.SpriteOf(sparkle), "glow");  // no skin names it: the attachment's own name

    Engine::LogCapture log(Engine::LogLevel::Error);
    EXPECT_FALSE(rig.SetSkin("violet"));
    // A failed SetSkin keeps the skin that was set before.
    EXPECT_EQ(rig.SkinName(), "red");
    EXPECT_TRUE(log.Contains("no skin \"violet\""));
}

TEST(RigTest, WorldTransformsFollowTheParents) {
    Rig rig(GiftBox());
    rig.FindBone("box")->Local().Rotation = 90;
    rig.FindBone("box")->Local().ScaleX = 2;
    rig.UpdateWorldTransform();
    const Bone& lid = *rig.FindBone("lid");  // 0.6 up the box's y axis, which now points left
    EXPECT_NEAR(lid.WorldPosition().x, -0.6f, Near);
    EXPECT_NEAR(lid.WorldPosition().y, 0.0f, Near);
    EXPECT_NEAR(lid.WorldRotation(), 90, Near);
    // Scale is inherited, but the box's x scale does not lengthen the offset of 0.6, which runs
    // along its y axis.
    EXPECT_NEAR(lid.WorldScale().x, 2, Near);

    rig.SetFlipX(true);
    rig.UpdateWorldTransform();
    const Bone& price = *rig.FindBone("price_ctrl");
    // Unflipped, this bone stands at (0.5, 1) with a turn of 90 degrees and an x scale of 2; the
    // flip negates the x, the angle and the x scale.
    EXPECT_NEAR(price.WorldPosition().x, -0.5f, Near);
    EXPECT_NEAR(price.WorldPosition().y, 1.0f, Near);
    EXPECT_NEAR(price.WorldRotation(), -90, Near);  // the mirror image of a quarter turn
    EXPECT_NEAR(price.WorldScale().x, -2, Near);
}

}  // namespace
}  // namespace Skeleton
