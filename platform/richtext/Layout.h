#pragma once
// Runs placed in a label's box. Label space: label units (those of the font size), x right and y down
// from the box's top-left corner. Text is measured in the label font at the pixel size it will be
// drawn at (font size × pixelScale), so placement matches what shows.
// - Lines break at line-break runs and, with word wrap and a width, before a word that would cross
//   the right edge (a word wider than the whole line breaks between characters). Spaces where a line
//   wraps are dropped.
// - <pos> moves the pen to that x; alignment moves each whole line: its first run's alignment, else
//   the label's, against the width (or the widest line when the width is 0).
// - Inline sprites are one em high, as wide as their picture's aspect makes them, standing on the
//   baseline; they wrap like words.
// - A line is as tall as its tallest run (× line spacing); baselines line up. With a height, the
//   block sits at the top, middle or bottom of the box.
#include "platform/render/Color.h"
#include "platform/render/DrawCommands.h"
#include "platform/render/Vector2.h"
#include "platform/richtext/Run.h"

#include <string>
#include <vector>

namespace Render {
class FontLibrary;
class SpriteLibrary;
}  // namespace Render

namespace RichText {

enum class VerticalAlign { Top, Middle, Bottom };

struct LayoutSettings {
    float width = 0;   // 0: no limit
    float height = 0;  // 0: the block's own height
    float fontSize = 36;
    Render::Color color = Render::Color::White();
    Render::TextAlign align = Render::TextAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wordWrap = false;
    float lineSpacing = 1;
    float pixelScale = 1;  // pixels per label unit when drawn
    friend bool operator==(const LayoutSettings&, const LayoutSettings&) = default;
};

struct PlacedRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;
    std::string sprite;
    Render::Vector2 position;  // top-left of its box
    Render::Vector2 size;
    float fontSize = 0;   // label units
    float ascent = 0;     // baseline below the top
    Render::Color color;  // final: colour and alpha applied
    int line = 0;
};

struct LineBox {
    float top = 0;
    float height = 0;
    float baseline = 0;  // below top
    float width = 0;     // from the box's left edge to the line's right end, after alignment
};

struct TextLayout {
    std::vector<PlacedRun> runs;
    std::vector<LineBox> lines;
    // The extent of what was placed (from the box's top-left corner).
    Render::Vector2 size;
};

TextLayout Layout(const std::vector<Run>& runs, const LayoutSettings& settings, Render::FontLibrary& fonts,
                  Render::SpriteLibrary* sprites = nullptr);

}  // namespace RichText
