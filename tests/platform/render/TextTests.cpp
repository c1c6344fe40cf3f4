/*
 * Checks the path from a string to drawn text: measuring and rendering a line with the font,
 * keeping rendered lines in a cache, and drawing them from a label in the scene. The cache's hit
 * and miss counters show when a line was rendered again. Its entries age by calls to EndFrame, so
 * the order of Get and EndFrame in a test decides what is kept.
 */
#include "RenderTestSupport.h"

#include "platform/engine/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextRenderer.h"

namespace Render::Testing {
namespace {

TEST(FontLibraryTest, MeasuresAndRendersTheLabelFont) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.Loaded());
    const float narrow = fonts.Width("iiii", 20), wide = fonts.Width("WWWW", 20);
    EXPECT_GT(wide, narrow * 2);
    // Doubling the size doubles the width, give or take 2 pixels of rounding.
    EXPECT_NEAR(fonts.Width("WWWW", 40), wide * 2, 2);
    const auto metrics = fonts.GetMetrics(20);
    EXPECT_GT(metrics.ascent, 10);
    EXPECT_GT(metrics.lineHeight, metrics.ascent);
    auto line = fonts.RenderLine("Tidewell", 20);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->Width(), fonts.Width("Tidewell", 20), 1);
    EXPECT_FALSE(fonts.RenderLine("", 20));
    EXPECT_EQ(FontLibrary::ClampSize(0), 1);
    EXPECT_EQ(FontLibrary::ClampSize(1e9f), FontLibrary::MaxPixelSize);
}

TEST(FontLibraryTest, MissingFontFileEstimatesAndDrawsNothing) {
    Engine::LogCapture log;
    // Without a font, widths and metrics are still positive estimates, so layout code can go on,
    // but no line is rendered.
    FontLibrary fonts("/nonexistent/font.ttf");
    EXPECT_FALSE(fonts.Loaded());
    EXPECT_TRUE(log.Contains("The label font cannot be read"));
    EXPECT_GT(fonts.Width("abc", 20), 0);
    EXPECT_GT(fonts.GetMetrics(20).lineHeight, 0);
    EXPECT_FALSE(fonts.RenderLine("abc", 20));
}

TEST(TextCacheTest, RendersEachTextOnceAndForgetsIdleOnes) {
    FontLibrary fonts;
    // Holds at most 3 entries and drops those unused for 2 frames. The size-30 text is used in the
    // first frame only: it survives the second EndFrame and goes at the third.
    TextCache cache(fonts, 3, 2);
    auto first = cache.Get("Score 10", 24);
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.Get("Score 10", 24), first);
    EXPECT_NE(cache.Get("Score 10", 30), first) << "the size is part of the key";
    EXPECT_EQ(cache.Misses(), 2u);
    EXPECT_EQ(cache.Hits(), 1u);
    cache.EndFrame();
    cache.Get("Score 10", 24);
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 2u);
    cache.Get("Score 10", 24);
    cache.EndFrame();  // "Score 10" at 30 was idle for two frames
    EXPECT_EQ(cache.Size(), 1u);
    // Four new texts join the one already kept, and the five are cut back to 3.
    for (const char* text : {"a", "b", "c", "d"}) cache.Get(text, 24);
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 3u) << "capacity";
    // Switching the cache off empties it, and later calls store nothing.
    cache.SetEnabled(false);
    cache.Get("a", 24);
    cache.Get("a", 24);
    EXPECT_EQ(cache.Size(), 0u);
}

class CachedTextTest : public OffscreenTest {};

TEST_F(CachedTextTest, LabelsDrawnEveryFrameRenderOnceWhateverTheirColour) {
    // Forces a draw even when the scene has not changed, so that a miss count of one really
    // reflects several draws.
    _graphics.System().SetDrawEveryFrame(true);
    auto& label = CreateNode("Label").AddComponent<TextRenderer>();
    label.SetText("Moves 12");
    label.SetFontSize(0.3f);
    _runtime.RunFrames(3);
    TextCache& cache = _graphics.GetRenderer().Texts();
    EXPECT_EQ(cache.Misses(), 1u);
    // Neither colour nor alpha is part of the cache key, so recolouring causes no new miss.
    label.SetColor(Color::FromBytes(255, 0, 0, 128));
    _runtime.RunFrames(3);
    EXPECT_EQ(cache.Misses(), 1u);
    label.SetText("Moves 11");
    _runtime.Step();
    EXPECT_EQ(cache.Misses(), 2u);
}

TEST_F(CachedTextTest, MultilineTextIsAlignedInItsBlock) {
    auto& label = CreateNode("Label").AddComponent<TextRenderer>();
    label.SetText("WWWWWW\nW");
    label.SetFontSize(0.3f);
    label.SetAlignment(TextAlign::Right);
    const Image frame = Frame();
    // The short second line ends where the long first one does: right of the centre, not left.
    int left = 0, right = 0;
    // The font is 30 pixels high and the block is centred on row 100, so rows 105 to 134 fall in
    // the second line.
    for (int y = 105; y < 135; ++y) {
        for (int x = 0; x < Size; ++x) {
            // The conditional picks which of the two counters is incremented.
            if (frame.PixelAt(x, y).r > 128) (x < 100 ? left : right)++;
        }
    }
    EXPECT_EQ(left, 0);
    EXPECT_GT(right, 20);
}

}  // namespace
}  // namespace Render::Testing
