/*
 * Checks, by counting presented frames and reading pixels, that a GUI pass keeps an otherwise
 * still window drawing and that removing it clears the screen and lets drawing stop.
 */
#include <imgui.h>

#include <cstdint>

#include "platform/imgui/GuiLayer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Render::Testing {
namespace {

class GuiLayerTest : public OffscreenTest {
protected:
    GuiLayerTest() : OffscreenTest(RenderTarget::Window) {}

    // Takes the difference of a running counter, so frames presented earlier in the test do not
    // count.
    std::uint64_t PresentedIn(int frames) {
        const std::uint64_t before = _graphics.System().PresentedFrames();
        _runtime.RunFrames(frames);
        return _graphics.System().PresentedFrames() - before;
    }

    Gui::GuiLayer _layer{_runtime, _graphics};
};

// Without a panel the layer must cost nothing: no ImGui frame, no overlay, so still frames stay undrawn.
TEST_F(GuiLayerTest, OnlyAPassKeepsFramesDrawing) {
    // Lets the first frames go by before the stillness is measured.
    _runtime.RunFrames(2);
    EXPECT_EQ(PresentedIn(3), 0U);
    EXPECT_EQ(_layer.Passes(), 0U);

    Engine::Connection pass = _layer.AddPass("box", [] {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(ImVec2(80, 80));
        ImGui::Begin("box");
        ImGui::TextUnformatted("hi");
        ImGui::End();
    });
    EXPECT_EQ(PresentedIn(3), 3U);
    EXPECT_EQ(_layer.Passes(), 3U);
    // The panel covers 10 to 90 on both axes, so (50, 50) is its centre.
    EXPECT_FALSE(Near(Frame().PixelAt(50, 50), Backdrop(), 4)) << "the panel is painted";

    // One more frame is presented without running the pass, so Passes() stays at 3.
    pass.Disconnect();
    EXPECT_EQ(PresentedIn(1), 1U) << "the frame after the last pass wipes the panel";
    EXPECT_TRUE(Near(Frame().PixelAt(50, 50), Backdrop(), 4));
    EXPECT_EQ(PresentedIn(3), 0U);
    EXPECT_EQ(_layer.Passes(), 3U);
    EXPECT_FALSE(_layer.CapturesPointer());
}

}  // namespace
}  // namespace Render::Testing
