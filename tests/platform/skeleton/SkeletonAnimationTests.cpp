/*
 * Runs the skeleton component inside a scene, where the runtime's frames advance and pose it,
 * other nodes follow its bones and it is drawn. The first fixture sets up a runtime with one
 * scene; the second adds what drawing needs and checks either the list of draw commands or a frame
 * rendered off screen. Calling Apply shows a state change without waiting for a frame, and
 * Initialize(true) throws the built state away and builds it anew from the initial settings.
 */
#include "SkeletonTestData.h"

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/SkeletonGraphic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <variant>

namespace Skeleton {
namespace {

using Testing::GiftBox;

constexpr float Near = 1e-3f;

class SkeletonAnimationTest : public ::testing::Test {
protected:
    SkeletonAnimationTest() {
        // The name is registered before it is loaded, and the scene is looked up after a step has
        // given the runtime the chance to load it.
        runtime.Scenes().RegisterScene("Main", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAdditive("Main");
        runtime.Step();
        scene = runtime.Scenes().GetScene("Main");
    }

    SkeletonAnimation& AddSkeleton(Engine::Vector3 position = {}) {
        Engine::Node& node = scene->CreateNode("GiftBox");
        node.SetLocalPosition(position);
        return node.AddComponent<SkeletonAnimation>(GiftBox());
    }

    Engine::Runtime runtime;  // 60 frames a second of virtual time
    Engine::Scene* scene = nullptr;
};

TEST_F(SkeletonAnimationTest, AdvancesOnTheScaledClock) {
    SkeletonAnimation& box = AddSkeleton();
    ASSERT_TRUE(box.IsValid());  // built in Awake
    auto idle = box.State().SetAnimation(0, "idle", true);
    // 30 frames at 60 a second are 0.5 s, where idle turns the box by 10 degrees.
    runtime.RunFrames(30);
    EXPECT_NEAR(idle->TrackTime(), 0.5f, Near);
    EXPECT_NEAR(box.GetRig()->FindBone("box")->Local().Rotation, 10, 0.05f);  // posed in Update

    Engine::Time::SetTimeScale(0);
    runtime.RunFrames(30);
    EXPECT_NEAR(idle->TrackTime(), 0.5f, Near);
    // Back to normal so that the frames below move at all: 15 of them at the box's own scale of 2
    // add 0.5 s.
    Engine::Time::SetTimeScale(1);

    box.SetTimeScale(2);
    runtime.RunFrames(15);
    EXPECT_NEAR(idle->TrackTime(), 1.0f, Near);
}

TEST_F(SkeletonAnimationTest, ApplyShowsANewAnimationAtOnce) {
    SkeletonAnimation& box = AddSkeleton();
    auto open = box.State().SetAnimation(0, "action_in", false);
    open->SetTrackTime(0.6f);
    // No frame has run since SetTrackTime, so Apply alone has to update the world transforms as
    // well. The lid's setup height of 0.6 plus 0.5 from the key gives 1.1.
    box.Apply();
    EXPECT_NEAR(box.GetRig()->FindBone("lid")->WorldPosition().y, 1.1f, Near);
}

TEST_F(SkeletonAnimationTest, InitializeRebuildsWithTheInitialSkin) {
    SkeletonAnimation& box = AddSkeleton();
    auto idle = box.State().SetAnimation(0, "idle", true);
    box.SetAlpha(0.5f);
    box.SetFlipX(true);
    // Stored for the next build; the skin in use stays as it is.
    box.SetInitialSkinName("red");
    box.Initialize();  // already built: nothing changes
    EXPECT_EQ(box.SkinName(), "default");

    // Forcing a rebuild ends the running entry and resets alpha and flip too, so callers must set
    // these again afterwards.
    box.Initialize(true);
    EXPECT_EQ(box.SkinName(), "red");
    EXPECT_TRUE(idle->HasEnded());
    EXPECT_EQ(box.AnimationName(), "");
    EXPECT_FLOAT_EQ(box.Alpha(), 1);
    EXPECT_FALSE(box.FlipX());
    // The dash stands for no animation; the skin follows the dot.
    EXPECT_EQ(box.Caption(), "- \u00b7 red");

    box.SetStartingAnimation("action_middle", true);
    box.Initialize(true);
    EXPECT_EQ(box.AnimationName(), "action_middle");
    EXPECT_NEAR(box.GetRig()->FindBone("lid")->Local().Y, 1.1f, Near);  // applied at once
}

TEST_F(SkeletonAnimationTest, WithoutDataItDoesNothing) {
    Engine::Node& node = scene->CreateNode("Empty");
    auto& empty = node.AddComponent<SkeletonGraphic>();
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty.SetSkin("red"));
    // Without a rig the value is not kept: alpha still reads 1.
    empty.SetAlpha(0);
    EXPECT_FLOAT_EQ(empty.Alpha(), 1);
    runtime.Step();
    empty.SetSkeletonData(GiftBox());
    // Nothing was built before, so this call needs no force flag.
    empty.Initialize();
    EXPECT_TRUE(empty.IsValid());
}

TEST_F(SkeletonAnimationTest, BoneFollowerTracksItsBone) {
    SkeletonAnimation& box = AddSkeleton({2, 3, 0});
    Engine::Node& label = scene->CreateNode("Label");
    label.SetLocalPosition({0, 0, -1});
    auto& follower = label.AddComponent<BoneFollower>(box, "price_ctrl");
    // The node at (2, 3) plus the bone's offset of (0.5, 1). An unknown bone gives an empty
    // result, not an origin that would look valid.
    EXPECT_EQ(box.BoneWorldPosition("price_ctrl"), (Engine::Vector3{2.5f, 4, 0}));
    EXPECT_FALSE(box.BoneWorldPosition("missing"));

    runtime.Step();
    EXPECT_NEAR(label.WorldPosition().x, 2.5f, Near);
    EXPECT_NEAR(label.WorldPosition().y, 4.0f, Near);
    EXPECT_FLOAT_EQ(label.WorldPosition().z, -1);  // depth is its own
    EXPECT_NEAR(label.WorldRotation(), 90, Near);
    EXPECT_NEAR(label.LocalScale().x, 2, Near);

    box.SetFlipX(true);
    runtime.Step();
    // The flip mirrors about the skeleton's own node, so 2 + 0.5 becomes 2 − 0.5.
    EXPECT_NEAR(label.WorldPosition().x, 1.5f, Near);
    EXPECT_NEAR(label.WorldRotation(), -90, Near);
    EXPECT_NEAR(label.LocalScale().x, -2, Near);

    follower.SetEnabled(false);
    box.SetFlipX(false);
    runtime.Step();
    EXPECT_NEAR(label.WorldPosition().x, 1.5f, Near);  // stays where it was

    follower.SetEnabled(true);
    follower.SetBoneName("nothing");
    EXPECT_FALSE(follower.Follow());
}

class SkeletonDrawTest : public SkeletonAnimationTest {
protected:
    Render::FontLibrary fonts;
    Render::SpriteLibrary sprites{fonts};
    Render::DrawList list;
    Render::OrthoProjection camera;  // 5 units up and down a 720×1280 target: 128 pixels a unit

    void Submit(SkeletonAnimation& skeleton) {
        // Starts from an empty list, so counts and indexes refer to one submission.
        list.Clear();
        Render::DrawContext context{list, camera, fonts, &sprites};
        skeleton.Submit(context);
    }
    // A wrong index, or a command that is no quad, throws and fails the test. Use the reference
    // before the next Submit clears the list.
    const Render::QuadDraw& QuadAt(std::size_t index) {
        return std::get<Render::QuadDraw>(list.Commands().at(index).item);
    }
    // A 360×640 off-screen target drawn through the scene's main camera on black.
    std::unique_ptr<Render::Graphics> OffscreenGraphics() {
        // Lets SDL run without a display, and has to come before Graphics is built. The last
        // argument keeps a driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        auto graphics = std::make_unique<Render::Graphics>(
            runtime, Render::GraphicsSettings{
                         .renderer = {.target = Render::RenderTarget::Offscreen, .width = 360, .height = 640},
                         .assetsFolder = {}});
        Engine::Node& cameraNode = scene->CreateNode("Main Camera");
        cameraNode.SetTag(std::string(Render::Camera::MainTag));
        // On black, any lit pixel can be counted as something drawn.
        cameraNode.AddComponent<Render::Camera>().SetBackgroundColor(Render::Color::Black());
        return graphics;
    }
};

TEST_F(SkeletonDrawTest, DrawsEachSlotsSpriteAtItsBone) {
    SkeletonAnimation& box = AddSkeleton({1, 0, 0});
    box.SetSortingLayerName("UI");
    box.SetSortingOrder(7);
    box.SetShowCaption(true);
    // 0.6 s is the key where the lid reaches a height of 1.1 at half alpha and the sparkle
    // appears.
    box.State().SetAnimation(0, "action_in", false)->SetTrackTime(0.6f);
    box.Apply();
    Submit(box);
    // "body" and "lid"; "sparkle" shows nothing in the setup pose but its key at 0.6 s shows it.
    ASSERT_EQ(list.Size(), 4u);
    const Render::QuadDraw& body = QuadAt(0);
    const Render::QuadDraw& lid = QuadAt(1);
    EXPECT_EQ(body.texture, sprites.Get("gift_box_body")->GetTexture());
    EXPECT_EQ(lid.texture, sprites.Get("gift_box_lid")->GetTexture());
    EXPECT_EQ(QuadAt(2).texture, sprites.Get("gift_box_sparkle")->GetTexture());
    const Render::Vector2 lidPoint = camera.WorldToScreen({1, 1.1f, 0});
    EXPECT_NEAR(lid.position.x, lidPoint.x, Near);
    EXPECT_NEAR(lid.position.y, lidPoint.y, Near);
    EXPECT_NEAR(lid.angle, 30, Near);  // -30° in the world (y up) is clockwise... on screen it is +30
    const Render::Vector2 pixels = sprites.Get("gift_box_lid")->WorldSize() * camera.PixelsPerUnit();
    EXPECT_NEAR(lid.size.x, pixels.x, Near);
    EXPECT_NEAR(lid.size.y, pixels.y, Near);
    EXPECT_NEAR(lid.color.a, 0.5f, Near);
    EXPECT_FALSE(lid.flipY);
    EXPECT_EQ(list.Commands()[0].layerRank, Render::SortingLayers::Rank(Render::SortingLayers::UiId));
    EXPECT_EQ(list.Commands()[0].order, 7);

    const auto& caption = std::get<Render::TextDraw>(list.Commands().at(3).item);
    EXPECT_EQ(caption.text, "action_in \u00b7 default");
}

TEST_F(SkeletonDrawTest, SkinsAlphaAndFlipChangeTheDrawing) {
    SkeletonAnimation& box = AddSkeleton();
    box.SetShowCaption(true);
    box.SetSkin("red");
    box.SetAlpha(0.25f);
    box.SetFlipX(true);
    Submit(box);
    ASSERT_EQ(list.Size(), 3u);
    EXPECT_EQ(QuadAt(0).texture, sprites.Get("gift_box_body_red")->GetTexture());
    EXPECT_NEAR(QuadAt(0).color.a, 0.25f, Near);
    // A mirror along x is written as a flip in y plus a half turn. The angle may come out as 180
    // or −180, the same turn, so its size is compared.
    EXPECT_TRUE(QuadAt(0).flipY);
    EXPECT_NEAR(std::abs(QuadAt(0).angle), 180, Near);

    box.SetAlpha(0);
    Submit(box);
    // At alpha 0 the caption is left out along with the quads.
    EXPECT_EQ(list.Size(), 0u);
}

// The caption naming the animation and skin is a debugging aid: a skeleton drawn as the game draws it shows
// none, and one asked for it shows it under its pictures.
TEST_F(SkeletonDrawTest, TheCaptionShowsOnlyWhenAskedFor) {
    auto graphicsHolder = OffscreenGraphics();
    Render::Graphics& graphics = *graphicsHolder;
    SkeletonAnimation& box = AddSkeleton({0, 1, 0});
    EXPECT_FALSE(box.ShowCaption());
    box.State().SetAnimation(0, "idle", true);
    runtime.RunFrames(2);
    // No frame runs between the captures below, so the pose stays put and the caption is what can
    // differ.
    const Render::Image shipped = graphics.System().CaptureFrame();
    // Counts the text commands in the last list drawn, so call it after a capture that follows the
    // change being checked.
    auto texts = [&] {
        const auto& commands = graphics.System().LastList().Commands();
        return std::count_if(commands.begin(), commands.end(), [](const auto& command) {
            return std::holds_alternative<Render::TextDraw>(command.item);
        });
    };
    EXPECT_EQ(texts(), 0);

    box.SetShowCaption(false);
    EXPECT_TRUE(graphics.System().CaptureFrame() == shipped);
    box.SetShowCaption(true);
    const Render::Image captioned = graphics.System().CaptureFrame();
    EXPECT_EQ(texts(), 1);
    EXPECT_FALSE(captioned == shipped) << "the caption is drawn";
    // Pictures are written when the variable names a folder; when it is unset, getenv gives null
    // and this is skipped.
    if (const char* folder = std::getenv("TIDEWELL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(shipped.SavePng(std::filesystem::path(folder) / "skeleton-shipped.png"));
        EXPECT_TRUE(captioned.SavePng(std::filesystem::path(folder) / "skeleton-captioned.png"));
    }
}

TEST_F(SkeletonDrawTest, RendersOffscreen) {
    auto graphicsHolder = OffscreenGraphics();
    Render::Graphics& graphics = *graphicsHolder;
    SkeletonAnimation& box = AddSkeleton({0, 1, 0});
    box.SetInitialSkinName("red");
    // Comes before SetAnimation, because a rebuild ends what plays.
    box.Initialize(true);
    box.State().SetAnimation(0, "action_in", false);
    // 40 frames are about 0.67 s, just past the key at 0.6 s where the sparkle appears.
    runtime.RunFrames(40);

    Render::Image frame = graphics.System().CaptureFrame();
    ASSERT_FALSE(frame.Empty());
    int lit = 0;
    for (const Render::Color32& pixel : frame.Pixels()) lit += pixel.r + pixel.g + pixel.b > 0 ? 1 : 0;
    EXPECT_GT(lit, 1000);
    // Above the middle, where the skeleton stands; the corners stay background.
    const Render::Color32 centre = frame.PixelAt(180, 320 - 64);
    // The sampled point has y 256, 64 pixels above the middle of a frame 640 high, as rows count
    // down from the top.
    EXPECT_GT(centre.r + centre.g + centre.b, 0);
    EXPECT_EQ(frame.PixelAt(2, 2), (Render::Color32{0, 0, 0, 255}));
    if (const char* folder = std::getenv("TIDEWELL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(frame.SavePng(std::filesystem::path(folder) / "skeleton.png"));
    }
}

}  // namespace
}  // namespace Skeleton
