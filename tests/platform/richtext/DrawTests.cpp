/*
 * Checks that marked-up text lands on the right pixels, both as a block drawn by a contributor and
 * as a label on a node. Flat colours in the markup make each part recognisable, and the tests
 * count matching pixels in regions taken from the layout or from the camera's scale. Minimum
 * counts stay well below the full area, since glyphs fill just part of their box, and a count of
 * zero shows that something is absent.
 */
#include "tests/platform/render/RenderTestSupport.h"

#include "platform/richtext/RichTextRenderer.h"
#include "platform/richtext/TextBlock.h"

namespace RichText {
namespace {

using Render::Testing::Near;

class RichTextDrawTest : public Render::Testing::OffscreenTest {
protected:
    // Registered before a test body runs, so that the sprite tag in the markup finds a plain blue
    // square.
    RichTextDrawTest() { _graphics.Sprites().Register("gem", Render::Testing::SolidSprite(Render::Testing::Blue())); }

    // Counts pixels in a region that look like the colour.
    static int Count(const Render::Image& image, Render::PixelRect area, Render::Color32 colour) {
        // The right and bottom ends are exclusive. The tolerance of 60 takes in slightly softened
        // edge pixels, but a half-covered one, about 128 on black, does not count.
        int count = 0;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                if (Near(image.PixelAt(x, y), colour, 60)) ++count;
            }
        }
        return count;
    }
};

TEST_F(RichTextDrawTest, ColourRunsAndInlineSpritesShowWhereLaidOut) {
    TextBlock block;
    block.SetMarkup("<color=red>RR</color> <color=#00FF00>GG</color>\n<sprite name=gem><alpha=#00>HIDDEN");
    LayoutSettings settings;
    settings.width = 200;
    settings.fontSize = 40;
    block.SetSettings(settings);
    // The block is captured by reference and must outlive the captured frame. It is drawn 20
    // pixels down, and layout positions do not include that shift, hence lineTop below.
    auto contributor = _graphics.System().AddContributor([&](Render::RenderSystem::Frame& frame) {
        block.Draw(frame.list, {Render::SortingLayers::UiId, 0}, Render::Transform2D::Translation({0, 20}), frame.fonts,
                   frame.sprites);
    });
    const TextLayout& layout = block.GetLayout(_graphics.Fonts(), &_graphics.Sprites());
    const float split = layout.runs[1].position.x;  // the space between the words
    const Render::Image frame = Frame();
    const int lineTop = 20, lineHeight = static_cast<int>(layout.lines[0].height);
    EXPECT_GT(Count(frame, {0, lineTop, static_cast<int>(split), lineHeight}, Render::Testing::Red()), 50);
    EXPECT_EQ(Count(frame, {0, lineTop, static_cast<int>(split), lineHeight}, Render::Testing::Green()), 0);
    EXPECT_GT(Count(frame, {static_cast<int>(split), lineTop, 200 - static_cast<int>(split), lineHeight},
                    Render::Testing::Green()),
              50);
    // The second line: a 40-pixel blue square, and nothing of the hidden text.
    const int secondTop = lineTop + lineHeight;
    // The full square has 1600 pixels, so 1200 allows for soft edges and for a part lying outside
    // the region.
    EXPECT_GT(Count(frame, {0, secondTop, 45, lineHeight}, Render::Testing::Blue()), 1200);
    EXPECT_EQ(Count(frame, {45, secondTop, 155, lineHeight}, {255, 255, 255, 255}), 0);
}

TEST_F(RichTextDrawTest, WorldLabelDrawsAtItsNode) {
    auto& label = CreateNode("Popup", {0, 0.5f, 0}).AddComponent<RichTextRenderer>();
    label.SetMarkup("<color=yellow>+5</color><sprite name=gem>");
    LayoutSettings settings;
    // Here the size is in world units: 0.5 makes text 50 pixels high.
    settings.fontSize = 0.5f;
    label.SetSettings(settings);
    label.SetSortingOrder(2001);
    const Render::Image frame = Frame();
    // Centred on (100, 50): yellow text left of the centre, the blue sprite right of it.
    EXPECT_GT(Count(frame, {40, 20, 60, 60}, {255, 255, 0, 255}), 50);
    EXPECT_GT(Count(frame, {100, 20, 60, 60}, Render::Testing::Blue()), 500);
    // A label with its height mirrored would sit around row 150, inside this region.
    EXPECT_EQ(Count(frame, {0, 110, 200, 90}, {255, 255, 0, 255}), 0);
    // The label's alpha applies to its inline sprites as well as to its letters.
    label.SetAlpha(0);
    EXPECT_EQ(Count(Frame(), {0, 0, 200, 200}, Render::Testing::Blue()), 0);
}

}  // namespace
}  // namespace RichText
