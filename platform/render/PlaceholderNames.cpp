/*
 * Decides, for each draw command that shows a labelled placeholder picture, whether its label can
 * stay or the plain picture takes its place. Apply first gathers the visible texts of the list,
 * then walks the commands again in drawing order. A quad keeps its label if ReadableLabel finds it
 * upright, large and whole on the target and no later text overlaps it; meshes always get the
 * plain picture. Text is measured with a cheap rough box first, and the fonts are asked for an
 * exact one when the rough box touches a label.
 */
#include "platform/render/PlaceholderNames.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Render {

namespace {

// Rounding of positions to pixels.
constexpr float Slack = 0.5f;

struct Box {
    // Starts inside out, so the first point added sets all four edges.
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;

    void Add(Vector2 p) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    // Strict comparisons: boxes that merely share an edge do not overlap.
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool Inside(const PixelRect& r) const {
        return left >= static_cast<float>(r.x) - Slack && top >= static_cast<float>(r.y) - Slack &&
               right <= static_cast<float>(r.x + r.width) + Slack &&
               bottom <= static_cast<float>(r.y + r.height) + Slack;
    }
    Box Clipped(const std::optional<PixelRect>& clip) const {
        if (!clip) return *this;
        return {std::max(left, static_cast<float>(clip->x)), std::max(top, static_cast<float>(clip->y)),
                std::min(right, static_cast<float>(clip->x + clip->width)),
                std::min(bottom, static_cast<float>(clip->y + clip->height))};
    }
};

// Offsets from a pivot turned `degrees` clockwise on the target (y down), as the renderer turns them.
class Turn {
public:
    explicit Turn(float degrees)
        : _cos(std::cos(degrees * std::numbers::pi_v<float> / 180)),
          _sin(std::sin(degrees * std::numbers::pi_v<float> / 180)) {}
    Vector2 operator()(Vector2 at, Vector2 offset) const {
        // With y down this turns clockwise: the offset (1, 0) at 90 degrees becomes (0, 1),
        // straight below the pivot.
        return {at.x + offset.x * _cos - offset.y * _sin, at.y + offset.x * _sin + offset.y * _cos};
    }

private:
    float _cos, _sin;
};

// Degrees away from upright, 0 to 180, whichever way it is turned: 350 becomes -10 and returns 10.
float Upright(float degrees) {
    float turned = std::fmod(degrees, 360.0f);
    if (turned > 180) turned -= 360;
    if (turned < -180) turned += 360;
    return std::abs(turned);
}

// Where the quad draws the label on the target, or nothing when it would not read there.
std::optional<Box> ReadableLabel(const QuadDraw& quad, const Texture& texture,
                                 const SpriteLibrary::PlaceholderLabel& label, const std::optional<PixelRect>& clip,
                                 const PixelRect& target) {
    // Flipped letters would read mirrored, and a size of 0 or less leaves nothing to read.
    if (quad.flipX || quad.flipY || quad.size.x <= 0 || quad.size.y <= 0) return std::nullopt;
    if (Upright(quad.angle) > PlaceholderNames::MostTurn) return std::nullopt;
    const PixelRect whole{0, 0, texture.Width(), texture.Height()};
    const PixelRect source = quad.source.Empty() ? whole : quad.source.Intersect(whole);
    // The intersection equals the label's box when the drawn part of the picture holds the whole
    // label; a quad that shows a slice through it fails here. The empty test also protects the
    // divisions below.
    if (source.Empty() || !(source.Intersect(label.box) == label.box)) return std::nullopt;
    const float scaleX = quad.size.x / static_cast<float>(source.width);
    const float scaleY = quad.size.y / static_cast<float>(source.height);
    const float smaller = std::min(scaleX, scaleY), larger = std::max(scaleX, scaleY);
    if (larger > smaller * PlaceholderNames::MostStretch) return std::nullopt;
    // The smaller scale decides how large the letters appear: a 40-pixel label in a 128-texel
    // picture drawn 64 wide and 96 high counts as 20.
    if (static_cast<float>(label.pixelSize) * smaller < PlaceholderNames::SmallestPixelSize) return std::nullopt;

    const Turn turn(quad.angle);
    const Vector2 pivot{quad.pivot.x * quad.size.x, quad.pivot.y * quad.size.y};
    Box box;
    for (const int x : {label.box.x, label.box.x + label.box.width}) {
        for (const int y : {label.box.y, label.box.y + label.box.height}) {
            // From texels to an offset from the quad's top-left corner, counted from the drawn
            // part of the picture. The pivot is then subtracted because the quad turns about it.
            const Vector2 local{static_cast<float>(x - source.x) * scaleX, static_cast<float>(y - source.y) * scaleY};
            box.Add(turn(quad.position, local - pivot));
        }
    }
    // A label cut by the target's edge or by the clip counts as unreadable, not as shorter.
    if (!box.Inside(target) || (clip && !box.Inside(*clip))) return std::nullopt;
    return box;
}

// Gives at least one line, and an empty last one after a trailing line break, so the height counts
// it. The views point into the given text and must not outlive it.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

Box BlockBox(const TextDraw& text, float width, float height) {
    const Turn turn(text.angle);
    const Vector2 topLeft{-text.pivot.x * width, -text.pivot.y * height};
    Box box;
    for (const float x : {0.0f, width}) {
        for (const float y : {0.0f, height}) box.Add(turn(text.position, topLeft + Vector2{x, y}));
    }
    return box;
}

Box ExactBox(const TextDraw& text, FontLibrary& fonts) {
    const int pixelSize = FontLibrary::ClampSize(text.pixelSize);
    // Widths are measured at the whole size the fonts provide and scaled to the size asked for:
    // text of 30 measured at 20 is scaled by 1.5.
    const float scale = text.pixelSize > 0 ? text.pixelSize / static_cast<float>(pixelSize) : 1.0f;
    const std::vector<std::string_view> lines = Lines(text.text);
    float width = 0;
    for (std::string_view line : lines) width = std::max(width, fonts.Width(line, pixelSize) * scale);
    const float height = fonts.GetMetrics(pixelSize).lineHeight * scale * static_cast<float>(lines.size());
    return BlockBox(text, width, height);
}

// A box the text surely stays in, without measuring it: no glyph of the font is wider than its size, nor a
// line higher than one and a half times it.
Box RoughBox(const TextDraw& text) {
    std::size_t longest = 0, count = 0;
    for (std::string_view line : Lines(text.text)) {
        // Counts bytes, which are at least as many as the characters, so text beyond ASCII makes
        // the box larger and not too small.
        longest = std::max(longest, line.size());
        ++count;
    }
    const float size = std::max(text.pixelSize, 1.0f);
    const float width = static_cast<float>(longest) * size * 1.1f;
    const float height = static_cast<float>(count) * size * 1.5f;
    // Turned about its pivot, a block stays within its diagonal's reach of it.
    const float reach = std::sqrt(width * width + height * height);
    return {text.position.x - reach, text.position.y - reach, text.position.x + reach, text.position.y + reach};
}

// One visible text of the list. The index is its place in the drawing order, the pointer leads
// into the list's own commands, and the exact box stays unset until a label first needs it.
struct DrawnText {
    std::size_t index;
    const TextDraw* text;
    std::optional<PixelRect> clip;
    Box rough;
    std::optional<Box> exact;
};

}  // namespace

// The upright box around the text as turned, without regard to any clip.
Rect PlaceholderNames::TextBox(const TextDraw& text, FontLibrary& fonts) {
    const Box box = ExactBox(text, fonts);
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

void PlaceholderNames::Apply(DrawList& list, SpriteLibrary& sprites, FontLibrary& fonts, PixelRect target) {
    const std::span<DrawCommand> commands = list.EditCommands();
    std::vector<DrawnText> texts;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto* text = std::get_if<TextDraw>(&commands[i].item);
        // Text that is fully transparent or empty cannot hide a label.
        if (text == nullptr || text->color.a <= 0 || text->text.empty()) continue;
        if (commands[i].clip && commands[i].clip->Empty()) continue;
        texts.push_back({i, text, commands[i].clip, RoughBox(*text).Clipped(commands[i].clip), std::nullopt});
    }
    auto covered = [&](std::size_t index, const Box& name) {
        // Later commands are drawn on top, so the search starts at the first text after the quad.
        // The texts were gathered in command order, which is what the binary search relies on.
        const auto after = std::upper_bound(texts.begin(), texts.end(), index,
                                            [](std::size_t at, const DrawnText& text) { return at < text.index; });
        for (auto text = after; text != texts.end(); ++text) {
            if (!text->rough.Overlaps(name)) continue;
            // Kept for the labels that follow, so a text is measured at most once in a call.
            if (!text->exact) text->exact = ExactBox(*text->text, fonts).Clipped(text->clip);
            if (text->exact->Overlaps(name)) return true;
        }
        return false;
    };

    for (std::size_t i = 0; i < commands.size(); ++i) {
        DrawCommand& command = commands[i];
        if (auto* mesh = std::get_if<MeshDraw>(&command.item)) {
            if (sprites.LabelOf(mesh->texture.get()) != nullptr) mesh->texture = sprites.PlainOf(mesh->texture.get());
            continue;
        }
        if (const auto* shared = std::get_if<SharedMesh>(&command.item)) {
            // A kept mesh is not changed in place: its owner draws it again next frame.
            if (*shared && sprites.LabelOf((*shared)->texture.get()) != nullptr) {
                // Copied before the assignment below, which replaces the shared mesh that this
                // pointer leads into.
                MeshDraw plain = **shared;
                plain.texture = sprites.PlainOf(plain.texture.get());
                command.item = std::move(plain);
            }
            continue;
        }
        auto* quad = std::get_if<QuadDraw>(&command.item);
        if (quad == nullptr || !quad->texture) continue;
        const SpriteLibrary::PlaceholderLabel* label = sprites.LabelOf(quad->texture.get());
        if (label == nullptr) continue;
        const std::optional<Box> name = ReadableLabel(*quad, *quad->texture, *label, command.clip, target);
        // The search through the texts runs after the label has passed the other tests, which
        // spares needless font measuring.
        if (!name || covered(i, *name)) quad->texture = sprites.PlainOf(quad->texture.get());
    }
}

}  // namespace Render
