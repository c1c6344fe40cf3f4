/*
 * Paints board tiles in code for known names that the sprite library has no picture for. Find
 * splits a name into a style prefix and a shape, whose mask tells which of the four cells meeting
 * at the tile's centre are set. Paint then colours each pixel by its distance from the nearest
 * unset cell, and Provide registers the result under the same name, painting again only when the
 * library's sprite does not match a painted one.
 */
#include "board_view/Tiles/BoardTileArt.h"

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Tidewell::Game {

namespace {

// Cells of a tile, as in ChooseVertexTile.
constexpr int UL = 8, UR = 4, LL = 2, LR = 1;

// An extra line in the edge colour: Horizontal runs along y = 0, Vertical along x = 0, and Mark is
// a square outline 6 pixels from the tile's centre.
enum class Divider { None, Horizontal, Vertical, Mark };

// The mask is a sum of cell bits; a negative one stands for a tile that is one whole cell and has
// no quarters.
struct TileShape {
    std::string_view name;
    int mask;
    Divider divider = Divider::None;
};

// Names tell the outline's part and masks the cells that make it: top_left_corner sets just LR,
// because a region's top left corner has its own cell to the lower right.
constexpr std::array<TileShape, 17> OutlineTiles{{
    {"center", UL | UR | LL | LR},
    {"left_connection", UL | LR},
    {"right_connection", UR | LL},
    {"top_right_inner_corner", UL | LL | LR},
    {"bottom_right_inner_corner", UL | UR | LL},
    {"bottom_left_inner_corner", UL | UR | LR},
    {"top_left_inner_corner", UR | LL | LR},
    {"top_left_corner", LR},
    {"top_right_corner", LL},
    {"bottom_right_corner", UL},
    {"bottom_left_corner", UR},
    {"top_side", LL | LR},
    {"right_side", UL | LL},
    {"bottom_side", UL | UR},
    {"left_side", UR | LR},
    {"fill", -1},
    {"light_fill", -2},
}};

// The route frame's own tiles: the cells present where the rule that picks each applies.
constexpr std::array<TileShape, 44> RouteTiles{{
    {"top_double_side", 15, Divider::Horizontal},
    {"right_double_side", 15, Divider::Vertical},
    {"bottom_double_side", 15, Divider::Horizontal},
    {"left_double_side", 15, Divider::Vertical},
    {"top_double_inner_corner", 15, Divider::Mark},
    {"right_double_inner_corner", 15, Divider::Mark},
    {"bottom_double_inner_corner", 15, Divider::Mark},
    {"left_double_inner_corner", 15, Divider::Mark},
    {"bottom_right_double_horizontal_corner", UL | UR | LR, Divider::Horizontal},
    {"bottom_left_double_horizontal_corner", UL | UR | LL, Divider::Horizontal},
    {"top_right_double_horizontal_corner", UL | LL | LR, Divider::Horizontal},
    {"top_left_double_horizontal_corner", UR | LL | LR, Divider::Horizontal},
    {"bottom_left_double_vertical_corner", UR | LL | LR, Divider::Vertical},
    {"bottom_right_double_vertical_corner", UL | LL | LR, Divider::Vertical},
    {"top_left_double_vertical_corner", UL | UR | LR, Divider::Vertical},
    {"top_right_double_vertical_corner", UL | UR | LL, Divider::Vertical},
    {"bottom_double_corner", LL | LR, Divider::Vertical},
    {"top_double_corner", UL | UR, Divider::Vertical},
    {"left_double_corner", UL | LL, Divider::Horizontal},
    {"right_double_corner", UR | LR, Divider::Horizontal},
    {"bottom_left_horizontal_endpoint", UR},
    {"bottom_right_horizontal_endpoint", UL},
    {"top_left_horizontal_endpoint", LR},
    {"top_right_horizontal_endpoint", LL},
    {"top_left_vertical_endpoint", UR},
    {"top_right_vertical_endpoint", UL},
    {"bottom_left_vertical_endpoint", LR},
    {"bottom_right_vertical_endpoint", LL},
    {"top_left_inner_double_corner", 15, Divider::Mark},
    {"top_right_inner_double_corner", 15, Divider::Mark},
    {"bottom_left_inner_double_corner", 15, Divider::Mark},
    {"bottom_right_inner_double_corner", 15, Divider::Mark},
    {"top_left_horizontal_inner_corner", UL | UR | LR},
    {"top_right_horizontal_inner_corner", UL | UR | LL},
    {"bottom_left_horizontal_inner_corner", UR | LL | LR},
    {"bottom_right_horizontal_inner_corner", UL | LL | LR},
    {"bottom_left_horizontal_double_endpoint", UL | UR, Divider::Horizontal},
    {"bottom_right_horizontal_double_endpoint", LL | LR, Divider::Horizontal},
    {"top_left_horizontal_double_endpoint", UR | LR, Divider::Horizontal},
    {"top_right_horizontal_double_endpoint", UL | LL, Divider::Horizontal},
    {"top_left_vertical_double_endpoint", LL | LR, Divider::Vertical},
    {"top_right_vertical_double_endpoint", LL | LR, Divider::Vertical},
    {"bottom_left_vertical_double_endpoint", UL | UR, Divider::Vertical},
    {"bottom_right_vertical_double_endpoint", UL | UR, Divider::Vertical},
}};

struct Style {
    std::string_view prefix;
    Render::Color fill;
    Render::Color edge;
    float edgeWidth;  // pixels
    bool route;       // route tiles are known too
};

// Order matters, as Find stops at the first prefix that fits: were "board_bg_" first,
// "board_bg_light_center" would be looked up as "light_center", which is no tile.
constexpr std::array<Style, 5> Styles{{
    {"board_bg_light_", Render::Color::FromBytes(74, 132, 178), Render::Color::FromBytes(214, 236, 250), 4, false},
    {"board_bg_", Render::Color::FromBytes(62, 116, 162), Render::Color::FromBytes(214, 236, 250), 4, false},
    {"board_glow_", Render::Color::FromBytes(10, 24, 48, 150), Render::Color::FromBytes(10, 24, 48, 150), 0, false},
    {"board_oil_", Render::Color::FromBytes(38, 30, 44, 215), Render::Color::FromBytes(120, 96, 140), 5, false},
    {"board_route_", Render::Color::Clear(), Render::Color::FromBytes(236, 200, 92), 6, true},
}};

// The style points into the constant table, so it stays valid; the shape is a copy.
struct Found {
    const Style* style;
    TileShape shape;
};

// For "board_route_top_double_side" the outline shapes give no match, so the route shapes are
// searched and yield mask 15 with a horizontal divider.
std::optional<Found> Find(std::string_view name) {
    for (const Style& style : Styles) {
        if (!name.starts_with(style.prefix)) continue;
        const std::string_view tile = name.substr(style.prefix.size());
        for (const TileShape& shape : OutlineTiles) {
            if (shape.name == tile) return Found{&style, shape};
        }
        if (style.route) {
            for (const TileShape& shape : RouteTiles) {
                if (shape.name == tile) return Found{&style, shape};
            }
        }
        return std::nullopt;  // "board_bg_light_..." is not also a "board_bg_" name
    }
    return std::nullopt;
}

Render::Color Mix(Render::Color a, Render::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Clamps before rounding, so no channel can wrap around: an alpha of 0.14 becomes 36, and anything
// above 1 becomes 255.
Render::Color32 ToBytes(Render::Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// How far inside the set cells a point of a cell lies from the nearest empty cell, in pixels from the tile's
// centre: a, b ≥ 0 along x and y away from the centre; horizontal / vertical / diagonal: whether the
// neighbouring cells across the centre lines are set.
float Inside(float a, float b, bool horizontal, bool vertical, bool diagonal, float radius) {
    if (!horizontal && !vertical) {  // an outer corner, rounded
        // Measures from a circle centred at (radius, radius), negative beyond the arc: with radius
        // 14 the tile's centre gives 14 - 19.8 = -5.8. Where a or b reaches the radius this meets
        // min(a, b) without a step.
        if (a < radius && b < radius) return radius - std::hypot(radius - a, radius - b);
        return std::min(a, b);
    }
    // With one neighbour set, the nearest empty cell lies straight across a centre line, so the
    // distance along that axis is enough.
    if (!horizontal) return a;
    if (!vertical) return b;
    // Just the diagonal cell is empty, and its nearest point is the tile's centre. With all four
    // set the huge value below means no edge at all.
    if (!diagonal) return std::hypot(a, b);  // an inner corner
    return 1e9f;
}

std::shared_ptr<Render::Texture> Paint(const Style& style, const TileShape& shape) {
    constexpr int size = BoardTileArt::PixelSize;
    constexpr float half = size / 2.0f;
    auto texture = Render::Texture::Create(size, size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // Samples at pixel centres, and flips y because rows are counted from the top: for a
            // size of 64, pixel (0, 0) is at (-31.5, 31.5).
            const float x = static_cast<float>(px) + 0.5f - half, y = half - (static_cast<float>(py) + 0.5f);
            Render::Color color = Render::Color::Clear();
            if (shape.mask < 0) {
                // A whole cell: the plain fill, or the checkerboard's light square with rounded corners.
                const float inside = Inside(half - std::abs(x), half - std::abs(y), false, false, false, 10);
                const Render::Color base = shape.mask == -1 ? style.fill : Render::Color{1, 1, 1, 0.14f};
                // Both kinds are clear up to 2 pixels from the tile's border and full from 3 on: a
                // pixel at 0.5 gives 0, one at 2.5 gives half.
                color = Mix(Render::Color::Clear(), base, std::clamp(inside - 2, 0.0f, 1.0f));
            } else {
                const bool left = x<0, top = y> 0;
                const int cell = top ? (left ? UL : UR) : (left ? LL : LR);
                if ((shape.mask & cell) != 0) {
                    // The neighbours as seen from this pixel's own cell: for UL they are UR
                    // across, LL over and LR diagonally.
                    const int across = top ? (left ? UR : UL) : (left ? LR : LL);
                    const int over = top ? (left ? LL : LR) : (left ? UL : UR);
                    const int diagonal = top ? (left ? LR : LL) : (left ? UR : UL);
                    const float inside = Inside(std::abs(x), std::abs(y), (shape.mask & across) != 0,
                                                (shape.mask & over) != 0, (shape.mask & diagonal) != 0, 14);
                    const float width = style.edgeWidth;
                    // Fades over one pixel around the width: for 4, full up to 3.5, half at 4,
                    // none from 4.5. A width of 0 is handled apart below, or half a pixel of edge
                    // would remain.
                    const float edge = std::clamp(width + 0.5f - inside, 0.0f, 1.0f);  // 1 on the edge
                    color = Mix(style.fill, style.edge, width > 0 ? edge : 0);
                    // Distances below 0 come only from the arc of an outer corner, so this softens
                    // the arc: -0.5 gives 0 and 0.5 gives full alpha.
                    color.a *= std::clamp(inside + 0.5f, 0.0f, 1.0f);  // smoothed over one pixel outside
                    // The line between two routes side by side, where cells on both of its sides are set.
                    float line = 1e9f;
                    // Tested separately for each half of the tile:
                    // bottom_right_double_horizontal_corner has UR and LR but no LL, so its line
                    // is drawn in the right half only.
                    if (shape.divider == Divider::Horizontal) {
                        const int a = left ? UL : UR, b = left ? LL : LR;
                        if ((shape.mask & a) != 0 && (shape.mask & b) != 0) line = std::abs(y);
                    } else if (shape.divider == Divider::Vertical) {
                        const int a = top ? UL : LL, b = top ? UR : LR;
                        if ((shape.mask & a) != 0 && (shape.mask & b) != 0) line = std::abs(x);
                    } else if (shape.divider == Divider::Mark) {
                        line = std::abs(std::max(std::abs(x), std::abs(y)) - 6);
                    }
                    // The line is as wide as the edge, half on either side: for a width of 6 it is
                    // full up to 2.5 pixels away and gone at 3.5. Without a divider the distance
                    // stays huge and nothing is drawn.
                    const float onLine = std::clamp(width / 2 + 0.5f - line, 0.0f, 1.0f);
                    if (onLine > 0) color = Mix(color, style.edge, onLine);
                }
            }
            texture->SetPixel(px, py, ToBytes(color));
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace

bool BoardTileArt::IsTileName(std::string_view name) { return Find(name).has_value(); }

// False means the name is no tile and the library is left alone; true means it has a sprite for
// the name, its own or a painted one.
bool BoardTileArt::Provide(Render::SpriteLibrary& library, std::string_view name) {
    const std::optional<Found> found = Find(name);
    if (!found) return false;
    if (!library.IsPlaceholder(name)) return true;  // a picture file gives it
    // One cell across at the board's cell size; that also tells a painted tile from the library's placeholder.
    constexpr float pixelsPerUnit = static_cast<float>(PixelSize) / 0.78f;
    // Asking the library for a name it never had would draw a placeholder first: only names painted for a
    // library at this address are looked up (another library may since have taken the address).
    static std::unordered_map<const Render::SpriteLibrary*, std::unordered_set<std::string>> painted;
    auto& names = painted[&library];
    // A remembered name is not proof enough, so the sprite's density and width are compared with
    // what is painted here; on a mismatch the tile is painted and registered again.
    if (names.contains(std::string(name))) {
        const Render::SpritePtr cached = library.Get(name);
        if (cached->PixelsPerUnit() == pixelsPerUnit && cached->PixelSize().x == static_cast<float>(PixelSize)) {
            return true;
        }
    }
    names.insert(std::string(name));
    library.Register(std::string(name),
                     Render::Sprite::Create(Paint(*found->style, found->shape), {0, 0, PixelSize, PixelSize},
                                            {0.5f, 0.5f}, pixelsPerUnit, std::string(name)));
    return true;
}

}  // namespace Tidewell::Game
