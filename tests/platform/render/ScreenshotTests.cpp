/*
 * Checks how frames leave the renderer: as PNG files, as images of a chosen size, and as presents
 * to a window. The fixtures differ in the render target they pass to the base class, and so in
 * what can be read back. Tests build a small scene, run frames or capture one, then compare pixels
 * at positions derived from the camera's scale, or compare the render system's counters. Failing
 * saves are checked by both their return value and the captured log.
 */
#include "RenderTestSupport.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <functional>

namespace Render::Testing {
namespace {

class ScreenshotTest : public OffscreenTest {
protected:
    // At 100 pixels a unit, the red square is centred on pixel (50, 100) and the blue one on (150,
    // 100). Each is 100 pixels wide, so they meet at x = 100 and span rows 50 to 150.
    void SetUp() override {
        CreateNode("Red", {-0.5f, 0, 0}).AddComponent<SpriteRenderer>(SolidSprite(Red()));
        CreateNode("Blue", {0.5f, 0, 0}).AddComponent<SpriteRenderer>(SolidSprite(Blue()));
    }
};

TEST_F(ScreenshotTest, SavedFrameIsAReadablePng) {
    TestKit::TempFolder folder{"render"};
    const auto file = folder.Path() / "frame.png";
    ASSERT_TRUE(_graphics.System().SaveScreenshot(file));
    // Read once through SDL_image directly, so that the file is proved valid without relying on
    // the engine's own loader, which is tried afterwards.
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, Size);
    EXPECT_EQ(loaded->h, Size);
    SDL_FreeSurface(loaded);
    const auto image = Image::Load(file);
    ASSERT_TRUE(image) << image.Error();
    EXPECT_TRUE(Near(image.Value().PixelAt(50, 100), Red()));
    EXPECT_TRUE(Near(image.Value().PixelAt(150, 100), Blue()));
    EXPECT_EQ(image.Value().PixelAt(150, 100).a, 255) << "screenshots are opaque";
    // No temporary file may stay beside the finished picture.
    EXPECT_FALSE(Engine::Files::FileExists(file.string() + ".tmp"));
}

TEST_F(ScreenshotTest, OffscreenCaptureAtAnySize) {
    // 300×600: 300 pixels a unit, so the two unit squares fill the width.
    const Image image = _graphics.System().CaptureOffscreen(300, 600);
    ASSERT_EQ(image.Width(), 300);
    ASSERT_EQ(image.Height(), 600);
    EXPECT_TRUE(Near(image.PixelAt(10, 300), Red()));
    EXPECT_TRUE(Near(image.PixelAt(290, 300), Blue()));
    // The squares are 300 pixels high around row 300, so they cover rows 150 to 450 and row 100
    // shows the background.
    EXPECT_TRUE(Near(image.PixelAt(150, 100), Backdrop()));
    // The main target and the cameras are as they were.
    EXPECT_EQ(Camera::TargetWidth(), Size);
    EXPECT_TRUE(Near(Frame().PixelAt(50, 100), Red()));
}

TEST_F(ScreenshotTest, FramesKeepRunningAndMissingFolderFailsClearly) {
    _runtime.RunFrames(3);
    // Two sprites with separate textures make two commands, and further frames must not add to
    // that count.
    EXPECT_EQ(_graphics.System().LastCommandCount(), 2u);
    TestKit::TempFolder folder{"render"};
    Engine::LogCapture log;
    // The parent folder is deliberately not created: saving has to report failure instead of
    // making it. The log capture must already exist when the call is made.
    EXPECT_FALSE(_graphics.System().SaveScreenshot(folder.Path() / "missing" / "frame.png"));
    EXPECT_TRUE(log.Contains("Screenshot not saved"));
}

class WindowTest : public OffscreenTest {
protected:
    WindowTest() : OffscreenTest(RenderTarget::Window) {}
};

TEST_F(WindowTest, WindowFrameCanBeReadBack) {
    ASSERT_EQ(_graphics.GetRenderer().Target(), RenderTarget::Window);
    EXPECT_NE(_graphics.GetRenderer().WindowId(), 0u);
    CreateNode("Red").AddComponent<SpriteRenderer>(SolidSprite(Red()));
    // Frames run before the capture, so this reads back a window that has already been drawn to.
    // The square covers pixels 50 to 150 in both directions, which leaves (10, 10) as background.
    _runtime.RunFrames(2);
    const Image image = Frame();
    ASSERT_EQ(image.Width(), Size);
    EXPECT_TRUE(Near(image.PixelAt(100, 100), Red()));
    EXPECT_TRUE(Near(image.PixelAt(10, 10), Backdrop()));
    TestKit::TempFolder folder{"render"};
    EXPECT_TRUE(_graphics.System().SaveScreenshot(folder.Path() / "window.png"));
    EXPECT_TRUE(Image::Load(folder.Path() / "window.png"));
}

TEST_F(WindowTest, AFrameIsPresentedOnlyWhenItWouldShowSomethingElse) {
    ASSERT_EQ(_graphics.GetRenderer().Target(), RenderTarget::Window);
    const SpritePtr sprite = SolidSprite(Red());
    Engine::Node& node = CreateNode("Red");
    node.AddComponent<SpriteRenderer>(sprite);
    struct Case {
        const char* what;
        std::function<void()> change;
        std::uint64_t presented;  // in the next frame
    };
    // The order matters, because each case starts from the scene the previous one left. "It stands
    // still again" needs the move before it, and "still hidden" needs the node already inactive.
    // The lambdas capture locals by reference and run while those are in scope.
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"a sprite moved",
         [&] {
             node.SetLocalPosition({0.25f, 0, 0});
         },
         1},
        {"it stands still again", [] {}, 0},
        {"its texture's pixels applied",
         [&] {
             sprite->GetTexture()->SetPixel(0, 0, Blue());
             sprite->GetTexture()->Apply();
         },
         1},
        {"the camera's background", [&] { _camera->SetBackgroundColor(Color::White()); }, 1},
        {"a redraw asked (the window exposed)", [&] { _graphics.GetRenderer().RequestRedraw(); }, 1},
        {"the sprite hidden", [&] { node.SetActive(false); }, 1},
        {"still hidden", [] {}, 0},
    };
    // Lets the first picture reach the window, so that the "nothing" case starts from a settled
    // state.
    _runtime.RunFrames(2);
    for (const Case& c : cases) {
        c.change();
        // Read after the change and before the frame, so the difference counts what that one frame
        // presented.
        const std::uint64_t before = _graphics.System().PresentedFrames();
        _runtime.RunFrames(1);
        EXPECT_EQ(_graphics.System().PresentedFrames() - before, c.presented) << c.what;
    }
    // A frame drawn on demand is drawn whatever the window shows, and the next one is presented again.
    _graphics.System().RenderFrame();
    const std::uint64_t before = _graphics.System().PresentedFrames();
    _runtime.RunFrames(2);
    // Of the two frames, the first is presented because of the on-demand drawing, and the second
    // adds nothing as the scene has not changed.
    EXPECT_EQ(_graphics.System().PresentedFrames() - before, 1u);
}

class NullTargetTest : public OffscreenTest {
protected:
    NullTargetTest() : OffscreenTest(RenderTarget::Null) {}
};

// With the null target the scene is still turned into commands, one for the single sprite, but a
// capture gives an empty image. Saving therefore has to fail, say why in the log and leave no file
// behind.
TEST_F(NullTargetTest, DrawsNothingAndSavesNothing) {
    CreateNode("Red").AddComponent<SpriteRenderer>(SolidSprite(Red()));
    _runtime.RunFrames(3);
    EXPECT_EQ(_graphics.GetRenderer().Width(), Size);
    EXPECT_EQ(_graphics.System().LastCommandCount(), 1u) << "the list is still built";
    EXPECT_TRUE(Frame().Empty());
    TestKit::TempFolder folder{"render"};
    Engine::LogCapture log;
    EXPECT_FALSE(_graphics.System().SaveScreenshot(folder.Path() / "none.png"));
    EXPECT_FALSE(Engine::Files::FileExists(folder.Path() / "none.png"));
    EXPECT_TRUE(log.Contains("the null renderer has no pixels"));
}

}  // namespace
}  // namespace Render::Testing
