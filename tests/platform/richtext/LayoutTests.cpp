/*
 * Lays out short pieces of markup and checks where the runs and lines land: sideways placement,
 * line breaks, wrapping, sizes, colours and vertical alignment. Markup goes through Parse into
 * Layout together with the fixture's fonts and sprites, and the tests read the lines and placed
 * runs that come back. Where text widths matter, the expected positions are worked out from the
 * same font library, so they hold for whatever font it supplies.
 */
#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/richtext/Layout.h"
#include "platform/richtext/Parser.h"

#include <gtest/gtest.h>

#include <cmath>

namespace RichText {
namespace {

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() : _sprites(_fonts) {
        // Twice as wide as high.
        _sprites.Register("wide", Render::Sprite::FromTexture(Render::Texture::Create(64, 32), "wide"));
    }

    // No style table is passed to Parse, so style tags would be ignored here. The fixture's own
    // font library is used, which makes widths from Measure comparable with the layout's.
    TextLayout Lay(std::string_view markup, LayoutSettings settings) {
        return Layout(Parse(markup), settings, _fonts, &_sprites);
    }
    static LayoutSettings Width(float width, float fontSize = 20) {
        LayoutSettings settings;
        settings.width = width;
        settings.fontSize = fontSize;
        return settings;
    }
    // The size is cut to a whole number before the lookup, so pass whole sizes when comparing with
    // a layout.
    float Measure(std::string_view text, float size = 20) { return _fonts.Width(text, static_cast<int>(size)); }

    // Has to stay above _sprites: members are built in the order they are declared, and _sprites
    // takes this one in its constructor.
    Render::FontLibrary _fonts;
    Render::SpriteLibrary _sprites;
};

TEST_F(LayoutTest, HorizontalPlacement) {
    struct Case {
        const char* what;
        const char* markup;
        Render::TextAlign align;
        std::size_t run;
        float expectedX;  // of that run; negative: from the right, as −(width − right end)
    };
    const float abWidth = Measure("ab");
    // The label is 400 wide, so 85% gives 0.85 × 400 = 340. Centring leaves half the unused width
    // on the left, right alignment the whole of it. A pos or color tag after text starts a new
    // run, which is why those cases look at run 1.
    const Case cases[] = {
        {"pos puts the value at 85% of the width", "Armor<pos=85%>3", Render::TextAlign::Left, 1, 340},
        {"pos in label units", "a<pos=120>b", Render::TextAlign::Left, 1, 120},
        {"left", "ab", Render::TextAlign::Left, 0, 0},
        {"centre", "ab", Render::TextAlign::Center, 0, (400 - abWidth) / 2},
        {"right", "ab", Render::TextAlign::Right, 0, 400 - abWidth},
        {"align tag beats the label", "<align=right>ab", Render::TextAlign::Left, 0, 400 - abWidth},
        {"runs follow each other", "ab<color=red>cd", Render::TextAlign::Left, 1, abWidth},
    };
    for (const Case& c : cases) {
        LayoutSettings settings = Width(400);
        settings.align = c.align;
        const TextLayout layout = Lay(c.markup, settings);
        ASSERT_GT(layout.runs.size(), c.run) << c.what;
        EXPECT_NEAR(layout.runs[c.run].position.x, c.expectedX, 0.5) << c.what;
    }
}

TEST_F(LayoutTest, LineBreaksStackLinesAndAlignEachOne) {
    const TextLayout layout = Lay("one\n<align=\"center\">two\n\nfour", Width(300));
    ASSERT_EQ(layout.lines.size(), 4u);
    const float lineHeight = layout.lines[0].height;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(layout.lines[i].top, lineHeight * static_cast<float>(i), 1e-3);
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[0].position.x, 0);
    EXPECT_NEAR(layout.runs[1].position.x, (300 - Measure("two")) / 2, 0.5);
    EXPECT_EQ(layout.runs[1].line, 1);
    EXPECT_EQ(layout.runs[2].line, 3);
    EXPECT_NEAR(layout.size.y, lineHeight * 4, 1e-3);
}

TEST_F(LayoutTest, WordWrapKeepsLinesInsideTheWidth) {
    struct Case {
        const char* markup;
        float width;
        std::size_t minimumLines;
    };
    // The long word has no space to break at, so reaching four lines means it is split inside. A
    // sprite is 40 wide at font size 20, so three of them, 120 in total, cannot share a line of
    // 70.
    const Case cases[] = {
        {"Complete all stages to win the grand prize and more", 150, 3},
        {"<color=red>red boats</color> to get your reward!", 100, 3},
        {"Supercalifragilisticexpialidocious", 60, 4},
        {"a <sprite name=wide> b <sprite name=wide> c <sprite name=wide>", 70, 2},
    };
    for (const Case& c : cases) {
        LayoutSettings settings = Width(c.width);
        settings.wordWrap = true;
        const TextLayout layout = Lay(c.markup, settings);
        EXPECT_GE(layout.lines.size(), c.minimumLines) << c.markup;
        std::string joined;
        for (const PlacedRun& run : layout.runs) {
            EXPECT_LE(run.position.x + run.size.x, c.width + 0.5f) << c.markup << ": " << run.text;
            // A run at x 0 opens its line, and the space at which the line wrapped must not be
            // carried down to it.
            if (run.kind == PlacedRun::Kind::Text && run.position.x == 0) {
                EXPECT_NE(run.text.front(), ' ') << c.markup;
            }
            joined += run.text;
        }
        // Nothing lost but the spaces where lines wrapped.
        std::string plain = PlainText(Parse(c.markup));
        std::erase(plain, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, plain);
    }
    // Without wrapping a line may run past the width.
    EXPECT_EQ(Lay("Complete all stages to win the grand prize", Width(150)).lines.size(), 1u);
}

TEST_F(LayoutTest, SizesSpritesAndBaselines) {
    const TextLayout layout = Lay("a<size=200%>b</size><sprite name=wide><size=7>c", Width(0));
    ASSERT_EQ(layout.runs.size(), 4u);
    const PlacedRun &small = layout.runs[0], &big = layout.runs[1], &sprite = layout.runs[2], &tiny = layout.runs[3];
    EXPECT_EQ(small.fontSize, 20);
    EXPECT_EQ(big.fontSize, 40);
    EXPECT_EQ(tiny.fontSize, 7);
    EXPECT_GT(big.size.y, small.size.y * 1.8f);
    // One baseline for the whole line.
    const float baseline = layout.lines[0].baseline;
    for (const PlacedRun& run : layout.runs)
        EXPECT_NEAR(run.position.y + run.ascent, baseline, 1e-3) << run.text << run.sprite;
    EXPECT_EQ(sprite.kind, PlacedRun::Kind::Sprite);
    EXPECT_EQ(sprite.sprite, "wide");
    // As high as the font size of 20, with the width following the picture's 64 × 32 shape: 20 × 2
    // = 40.
    EXPECT_EQ(sprite.size, (Render::Vector2{40, 20}));
    EXPECT_NEAR(sprite.position.x, big.position.x + big.size.x, 1e-3);
}

TEST_F(LayoutTest, ColoursAndAlphaCombineWithTheLabel) {
    LayoutSettings settings = Width(0);
    settings.color = Render::Color{1, 1, 1, 0.5f};
    const TextLayout layout = Lay("w<color=#FF000080>r<alpha=#00>h<alpha=#ff><sprite name=wide>", settings);
    ASSERT_EQ(layout.runs.size(), 4u);
    EXPECT_EQ(layout.runs[0].color, (Render::Color{1, 1, 1, 0.5f}));
    // The tag's alpha multiplies the label's: 80 in hex is 128, so 0.5 × 128 / 255 is about 0.25.
    EXPECT_NEAR(layout.runs[1].color.a, 0.5f * 128 / 255, 1e-4);
    EXPECT_EQ(layout.runs[1].color.g, 0);
    EXPECT_EQ(layout.runs[2].color.a, 0);
    // The red opened earlier is still in force here, yet the sprite comes out white with the
    // label's alpha.
    EXPECT_EQ(layout.runs[3].color, (Render::Color{1, 1, 1, 0.5f})) << "sprites keep their colours";
}

TEST_F(LayoutTest, VerticalAlignmentAndPixelScale) {
    LayoutSettings settings = Width(200);
    settings.height = 200;
    settings.vertical = VerticalAlign::Middle;
    const TextLayout middle = Lay("one\ntwo", settings);
    EXPECT_NEAR(middle.lines[0].top, (200 - middle.size.y) / 2, 1e-3);
    settings.vertical = VerticalAlign::Bottom;
    // The last line's bottom touches the lower edge at 200. Its height may come from the other
    // layout because alignment moves lines without resizing them.
    EXPECT_NEAR(Lay("one\ntwo", settings).lines[1].top + middle.lines[1].height, 200, 1e-3);
    // Measured at the size it will be drawn: 10 units at 4 pixels a unit is the 40-pixel font, scaled back.
    LayoutSettings scaled = Width(0, 10);
    scaled.pixelScale = 4;
    EXPECT_NEAR(Lay("Tidewell", scaled).runs[0].size.x, _fonts.Width("Tidewell", 40) / 4, 1e-3);
}

}  // namespace
}  // namespace RichText
