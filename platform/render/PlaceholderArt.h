#pragma once
// Pictures drawn from a name, for every sprite the game names but no file provides. The same name
// gives the same pixels on every run (and every machine with the same font):
// - the name's 32-bit FNV-1a hash picks a colour (hue from the hash, fixed saturation and value)
//   and, for square pictures, a shape: rounded square, circle, diamond, star, hexagon, triangle,
//   octagon or shield; wide or tall pictures are rounded rectangles or capsules;
// - a dark outline of the same hue, edges smoothed over one pixel;
// - a short label in the label font, as large as fits inside the shape: a one-word name gives its
//   first eight letters ("Coin"), a two-word name two lines ("Check" / "Mark", or one line where
//   that is larger), longer ones the first word and the initials of the others ("Big" / "SI"); words split
//   at "_", "-", ".", "/", spaces, lower-to-upper case changes and between letters and digits.
// Sizes come from words of the name (see SizeFor), 128×128 otherwise.
// Paint also tells where the label went, and DrawPlain gives the same picture without it, so a frame can
// leave the label out where it would not read (see PlaceholderNames).
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Render {

class FontLibrary;

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

class PlaceholderArt {
public:
    struct Picture {
        std::shared_ptr<Texture> texture;
        PixelRect labelBox;      // the label's texels; empty when no label fitted
        int labelPixelSize = 0;  // the label's font size
    };

    static std::uint32_t Hash(std::string_view name);
    // "background"/"bg"/"backdrop" 720×1280; "window"/"panel"/"popup"/"frame" 512×384;
    // "button"/"btn" 256×96; "bar"/"slider"/"progress"/"strip" 256×32; "tile"/"cell"/"chip" 120×120;
    // otherwise 128×128. The first word of the name that matches decides.
    static PixelSize SizeFor(std::string_view name);
    static std::vector<std::string> Words(std::string_view name);
    // One or two lines; "?" for a name without letters or digits.
    static std::vector<std::string> Label(std::string_view name);
    static std::shared_ptr<Texture> Draw(std::string_view name, PixelSize size, FontLibrary& fonts);
    static Picture Paint(std::string_view name, PixelSize size, FontLibrary& fonts);
    // The shape alone: Draw's pixels wherever its label is not.
    static std::shared_ptr<Texture> DrawPlain(std::string_view name, PixelSize size);
};

}  // namespace Render
