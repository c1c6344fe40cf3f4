#pragma once
// A piece of a parsed label with everything that applies to it: text (or an inline sprite, or a line
// break), its colour and alpha, its size, where it starts horizontally and the alignment of its line.
#include "platform/render/Color.h"
#include "platform/render/DrawCommands.h"

#include <optional>
#include <string>

namespace RichText {

// A size relative to the label's font size (<size=120%> is 1.2) or in the label's own units (<size=7>).
struct Size {
    float value = 1;
    bool relative = true;
    friend bool operator==(const Size&, const Size&) = default;
};

// A horizontal position: a fraction of the label's width (<pos=85%> is 0.85) or in label units.
struct Position {
    float value = 0;
    bool fraction = true;
    friend bool operator==(const Position&, const Position&) = default;
};

struct Run {
    enum class Kind { Text, Sprite, LineBreak };

    Kind kind = Kind::Text;
    std::string text;                    // Text: what shows
    std::string sprite;                  // Sprite: the sprite's name
    std::optional<Render::Color> color;  // none: the label's colour
    std::optional<float> alpha;          // from <alpha=#xx>; multiplies the colour's alpha
    Size size;
    std::optional<Position> position;        // the run starts there
    std::optional<Render::TextAlign> align;  // none: the label's alignment

    friend bool operator==(const Run&, const Run&) = default;
};

}  // namespace RichText
