/*
 * Turns a name into a picture by arithmetic alone, with no stored state, so equal names and sizes
 * give equal shapes. The name's hash picks the colours and the shape, a signed distance to that
 * shape's edge (negative inside) colours each pixel, and the same distance then tells how large
 * the label may be. Paint runs the whole chain: shape first, then fitting, placing and blending
 * the label, then the box it covers. DrawPlain stops after the shape, and its pixels match Paint's
 * outside the label because both clamp the size and choose the look in the same way.
 */
#include "platform/render/PlaceholderArt.h"

#include "platform/render/FontLibrary.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace Render {

namespace {

enum class Shape { RoundedRect, Circle, Diamond, Star, Hexagon, Triangle, Octagon, Shield, Capsule };

// Indexed by bits of the hash, so reordering or adding entries changes the shape that existing
// names get. Capsule is absent because it is kept for wide and tall pictures.
constexpr std::array SquareShapes = {Shape::RoundedRect, Shape::Circle,   Shape::Diamond, Shape::Star,
                                     Shape::Hexagon,     Shape::Triangle, Shape::Octagon, Shape::Shield};

struct Point {
    float x, y;
};

// Plain ASCII ranges, independent of the locale; the bytes of a multi-byte UTF-8 character are
// neither upper nor lower case, so the case helpers pass them through unchanged.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsSeparator(char c) { return c == '_' || c == '-' || c == '.' || c == ' ' || c == '/' || c == '\\'; }

std::string Lower(std::string text) {
    for (char& c : text) {
        if (IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The first `count` code points.
std::string Prefix(const std::string& text, std::size_t count) {
    std::size_t at = 0, seen = 0;
    while (at < text.size()) {
        // UTF-8 continuation bytes look like 10xxxxxx; other bytes start a character. Stopping at
        // the start of the character after the last wanted one keeps multi-byte characters whole:
        // one code point of "éa" is two bytes.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            if (seen == count) break;
            ++seen;
        }
        ++at;
    }
    return text.substr(0, at);
}

std::string Capitalised(std::string word) {
    word = Lower(std::move(word));
    if (!word.empty() && IsLower(word[0])) word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

// The hue is in degrees and must not be negative. It selects one of six 60-degree sectors, each
// with its own order of strongest, middle and zero channel; m then lifts all three to the wanted
// value. Hue 120 gives h = 2, x = 0 and sector 2, which is pure green before the lift.
Color32 FromHsv(float hue, float saturation, float value) {
    const float c = value * saturation;
    const float h = std::fmod(hue, 360.0f) / 60.0f;
    const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    const int sector = std::clamp(static_cast<int>(h), 0, 5);
    const float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const float r = rgb[sector][0], g = rgb[sector][1], b = rgb[sector][2];
    const float m = value - c;
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(r + m), byte(g + m), byte(b + m), 255};
}

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Signed distance to a box with rounded corners: the box is shrunk by the radius, measured, and
// the radius taken off again. With half sizes 10 and radius 2, the point (10, 0) gives qx = 2 and
// qy = -8, so 2 + 0 - 2 = 0, on the edge; the centre gives 0 - 8 - 2 = -10.
float RoundedBox(float px, float py, float halfWidth, float halfHeight, float radius) {
    const float qx = std::abs(px) - halfWidth + radius;
    const float qy = std::abs(py) - halfHeight + radius;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Signed distance to a closed polygon (negative inside).
float Polygon(float px, float py, const std::vector<Point>& points) {
    // Distances stay squared until the return, which needs a single square root. The list must not
    // be empty, as its first point is the starting value.
    float distance = (px - points[0].x) * (px - points[0].x) + (py - points[0].y) * (py - points[0].y);
    float sign = 1;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
        const float ex = points[j].x - points[i].x, ey = points[j].y - points[i].y;
        const float wx = px - points[i].x, wy = py - points[i].y;
        // How far along the edge the nearest point lies; the clamp makes points beyond either end
        // measure to the corner instead of to the endless line.
        const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        const float bx = wx - ex * t, by = wy - ey * t;
        distance = std::min(distance, bx * bx + by * by);
        // Flips the sign for each edge crossed by a horizontal line from the point, so an odd
        // number of crossings means inside, whichever way the corners run. One comparison includes
        // its end and the other does not, so a corner level with the point is not counted twice
        // and level edges are skipped.
        const bool c1 = py >= points[i].y, c2 = py<points[j].y, c3 = ex * wy> ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(distance);
}

// Corners evenly spaced on a circle. A positive inner radius doubles the count and pulls every
// second corner in: five corners give ten points 36 degrees apart, a star. As y grows downward, a
// start of -90 degrees puts the first point at the top.
std::vector<Point> Regular(int corners, float radius, float startDegrees, float innerRadius = 0) {
    std::vector<Point> points;
    const int count = innerRadius > 0 ? corners * 2 : corners;
    for (int i = 0; i < count; ++i) {
        const float r = innerRadius > 0 && i % 2 == 1 ? innerRadius : radius;
        const float angle = (startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count)) *
                            std::numbers::pi_v<float> / 180.0f;
        points.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return points;
}

struct Sizes {
    const char* word;
    PixelSize size;
};

// Keys must be lower case, because SizeFor lowers each word before comparing.
constexpr Sizes SizeWords[] = {
    {"background", {720, 1280}}, {"backdrop", {720, 1280}}, {"bg", {720, 1280}},   {"window", {512, 384}},
    {"panel", {512, 384}},       {"popup", {512, 384}},     {"frame", {512, 384}}, {"button", {256, 96}},
    {"btn", {256, 96}},          {"bar", {256, 32}},        {"slider", {256, 32}}, {"progress", {256, 32}},
    {"strip", {256, 32}},        {"tile", {120, 120}},      {"cell", {120, 120}},  {"chip", {120, 120}},
};

bool Matches(const std::string& word, std::string_view key) {
    // Short keys must be the whole word ("bar" is not "barrier"); longer ones may have an ending ("buttons").
    if (key.size() < 4) return word == key;
    // A word shorter than the key compares unequal, so "butt" does not match "button".
    return word.compare(0, key.size(), key) == 0;
}

// The picture's colours and outline, all from the name's hash.
struct Look {
    Color32 fill;
    Color32 outline;
    Shape shape;
    bool square;
};

// Hue, saturation and shape come from different parts of the hash, so names close in colour can
// still differ in shape. For a square picture, hash 196608 (3 << 16) gives hue 196608 % 360 = 48,
// saturation 0.55 + 0.04 and shape 3, the star. The height must not be 0; the callers clamp it to
// at least 1.
Look ChooseLook(std::uint32_t hash, int width, int height) {
    const float hue = static_cast<float>(hash % 360u);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // Square is meant loosely: 512×384 has an aspect of 1.33 and still draws from the eight
    // shapes, while 720×1280, at 0.56, gets a rectangle or a capsule.
    const bool square = aspect > 0.67f && aspect < 1.5f;
    const Shape shape = square ? SquareShapes[(hash >> 16) % SquareShapes.size()]
                               : ((hash >> 16) % 2 == 0 ? Shape::RoundedRect : Shape::Capsule);
    return {FromHsv(hue, 0.55f + static_cast<float>((hash >> 9) % 20u) / 100.0f, 0.88f), FromHsv(hue, 0.7f, 0.32f),
            shape, square};
}

bool Pointed(Shape shape) { return shape == Shape::Diamond || shape == Shape::Star || shape == Shape::Triangle; }

// Signed distance from a pixel centre (relative to the picture's centre) to the shape's edge.
class ShapeOutline {
public:
    // The half sizes are a pixel short of the picture's edge, which leaves room for the smoothing
    // that reaches half a pixel outside the shape. Corners are worked out here once because
    // Distance runs for every pixel; shapes measured by a formula leave the list empty.
    ShapeOutline(Shape shape, int width, int height)
        : _shape(shape), _halfWidth(static_cast<float>(width) / 2 - 1), _halfHeight(static_cast<float>(height) / 2 - 1),
          _half(std::min(_halfWidth, _halfHeight)) {
        switch (shape) {
            case Shape::Diamond:
                _polygon = {{0, -_halfHeight}, {_halfWidth, 0}, {0, _halfHeight}, {-_halfWidth, 0}};
                break;
            case Shape::Star:
                // Sized by the shorter side, like the hexagon, octagon and circle, so it stays
                // regular in a picture that is not quite square; the diamond, triangle and shield
                // stretch to fill both sides.
                _polygon = Regular(5, _half, -90, _half * 0.5f);
                break;
            case Shape::Hexagon:
                _polygon = Regular(6, _half, 0);
                break;
            case Shape::Triangle:
                _polygon = {{0, -_halfHeight}, {_halfWidth, _halfHeight}, {-_halfWidth, _halfHeight}};
                break;
            case Shape::Octagon:
                _polygon = Regular(8, _half, 22.5f);
                break;
            case Shape::Shield:
                _polygon = {{-_halfWidth, -_halfHeight},
                            {_halfWidth, -_halfHeight},
                            {_halfWidth, _halfHeight * 0.2f},
                            {0, _halfHeight},
                            {-_halfWidth, _halfHeight * 0.2f}};
                break;
            default:
                break;
        }
    }

    // Half the shorter side, less the one-pixel margin.
    float Half() const { return _half; }

    float Distance(float px, float py) const {
        switch (_shape) {
            case Shape::RoundedRect:
                return RoundedBox(px, py, _halfWidth, _halfHeight, _half * 0.25f);
            case Shape::Capsule:
                // A corner radius of half the shorter side turns the short ends into half circles.
                return RoundedBox(px, py, _halfWidth, _halfHeight, _half);
            case Shape::Circle:
                return Length(px, py) - _half;
            default:
                return Polygon(px, py, _polygon);
        }
    }

private:
    Shape _shape;
    // _half is computed from the other two in the constructor's initialiser list, so it must stay
    // declared after them.
    float _halfWidth, _halfHeight, _half;
    std::vector<Point> _polygon;
};

void PaintShape(Texture& texture, const Look& look, const ShapeOutline& outline) {
    const int width = texture.Width(), height = texture.Height();
    // The outline grows with the picture but keeps at least 2 pixels: a 128×128 picture has a half
    // of 63 and a border of about 3.9.
    const float border = std::max(2.0f, outline.Half() / 16);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f - static_cast<float>(width) / 2;
            const float py = static_cast<float>(y) + 0.5f - static_cast<float>(height) / 2;
            const float d = outline.Distance(px, py);
            // Fades over one pixel across the edge: opaque from half a pixel inside, half covered
            // on the edge itself, clear from half a pixel outside.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            // The same ramp moved inward by the border: 0 shows the outline's colour, 1 the fill.
            const float inner = std::clamp(0.5f - (d + border), 0.0f, 1.0f);
            auto mix = [&](std::uint8_t a, std::uint8_t b) {
                return static_cast<std::uint8_t>(std::lround(a + (b - a) * inner));
            };
            // Transparent pixels keep the outline's colour, so filtering never darkens the edge.
            texture.SetPixel(
                x, y,
                {mix(look.outline.r, look.fill.r), mix(look.outline.g, look.fill.g), mix(look.outline.b, look.fill.b),
                 static_cast<std::uint8_t>(std::lround(coverage * 255))});
        }
    }
}

// A triangle's middle is low.
float LabelMiddle(const Look& look, int height) {
    // Measured from the top of the picture. FitLabel and PlaceLabel both take the middle from
    // here, so the label is tested where it is later drawn.
    return static_cast<float>(height) * (look.shape == Shape::Triangle ? 0.62f : 0.5f);
}

// Whether a block of that size, centred across and `middle` below the centre, lies inside the shape: its
// corners and the middles of its sides (a star's notches reach between the corners).
bool Encloses(const ShapeOutline& outline, float width, float height, float middle) {
    for (const float x : {-width / 2, 0.0f, width / 2}) {
        for (const float y : {middle - height / 2, middle, middle + height / 2}) {
            // A point exactly on the edge counts as inside.
            if (outline.Distance(x, y) > 0) return false;
        }
    }
    return true;
}

struct FittedLabel {
    std::vector<std::string> lines;
    int pixelSize = 0;  // 6 or less: nothing fits
};

// As large as fits inside the shape, on two lines or one, whichever is larger.
FittedLabel FitLabel(std::vector<std::string> lines, const Look& look, const ShapeOutline& outline, int width,
                     int height, FontLibrary& fonts) {
    const bool pointed = Pointed(look.shape);
    // Shares of the picture that the label may take, smaller for shapes that narrow to a point;
    // Encloses then tests against the real edge.
    const float room = static_cast<float>(width) * (pointed ? 0.55f : 0.8f);
    const float roomHigh = static_cast<float>(height) * (look.square ? (pointed ? 0.4f : 0.55f) : 0.75f);
    const float middle = LabelMiddle(look, height) - static_cast<float>(height) / 2;
    auto fit = [&](const std::vector<std::string>& candidate) {
        // Starts at the largest size worth trying and steps down by one until the block fits. A
        // 128×128 picture starts at 63 * 0.9, cut to 56. Where nothing fits, or a small picture
        // already starts at 6 or below, the result is 6 or less, which Paint reads as no label.
        int fitted = std::min(64, static_cast<int>(outline.Half() * 0.9f));
        for (; fitted > 6; --fitted) {
            float widest = 0;
            for (const auto& line : candidate) widest = std::max(widest, fonts.Width(line, fitted));
            const float high = fonts.GetMetrics(fitted).lineHeight * static_cast<float>(candidate.size());
            if (widest <= room && high <= roomHigh && Encloses(outline, widest, high, middle)) break;
        }
        return fitted;
    };
    FittedLabel label{std::move(lines), 0};
    label.pixelSize = fit(label.lines);
    if (label.lines.size() == 2) {
        std::vector<std::string> single{label.lines[0] + " " + label.lines[1]};
        // A tie keeps the two lines; one line has to be strictly larger to replace them.
        if (const int singleSize = fit(single); singleSize > label.pixelSize) {
            label.lines = std::move(single);
            label.pixelSize = singleSize;
        }
    }
    return label;
}

// Weighs the channels by how bright they look and puts dark ink on bright fills. A yellow of (224,
// 224, 101) comes to about 210 and gets dark ink, a blue of (101, 101, 224) to about 115 and gets
// white.
Color32 InkFor(Color32 fill) {
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return luminance > 150 ? Color32{25, 25, 25, 255} : Color32{255, 255, 255, 255};
}

void BlendGlyphs(Texture& texture, const Texture& glyphs, int left, int top, Color32 ink) {
    for (int y = 0; y < glyphs.Height(); ++y) {
        for (int x = 0; x < glyphs.Width(); ++x) {
            // The glyph's alpha alone is used, as the ink's coverage; its colour is ignored.
            const int a = glyphs.GetPixel(x, y).a;
            if (a == 0) continue;
            const Color32 under = texture.GetPixel(left + x, top + y);
            auto blend = [&](std::uint8_t from, std::uint8_t to) {
                // Adding 127 rounds to the nearest value where plain division would cut off: from
                // 200 to 25 at alpha 127 is 28775 / 255 = 112.8, stored as 113.
                return static_cast<std::uint8_t>((from * (255 - a) + to * a + 127) / 255);
            };
            texture.SetPixel(left + x, top + y,
                             {blend(under.r, ink.r), blend(under.g, ink.g), blend(under.b, ink.b),
                              std::max(under.a, static_cast<std::uint8_t>(a))});
        }
    }
}

// Where the label's lines go, and their glyphs.
struct PlacedLine {
    std::shared_ptr<Texture> glyphs;
    int left = 0, top = 0;
};

std::vector<PlacedLine> PlaceLabel(const Texture& texture, const FittedLabel& label, const Look& look,
                                   FontLibrary& fonts) {
    const float lineHeight = fonts.GetMetrics(label.pixelSize).lineHeight;
    float top = LabelMiddle(look, texture.Height()) - lineHeight * static_cast<float>(label.lines.size()) / 2;
    std::vector<PlacedLine> placed;
    for (const auto& line : label.lines) {
        if (auto glyphs = fonts.RenderLine(line, label.pixelSize)) {
            const int left = (texture.Width() - glyphs->Width()) / 2;
            placed.push_back({std::move(glyphs), left, static_cast<int>(std::lround(top))});
        }
        // Advances even when a line gave no glyphs, so the next keeps its place. The position
        // stays fractional and is rounded for each line separately, so rounding errors do not add
        // up.
        top += lineHeight;
    }
    return placed;
}

PixelRect BoxOf(const std::vector<PlacedLine>& lines, const Texture& texture) {
    // Starts inside out, so the first line sets every edge, and no lines at all leave right below
    // left and return an empty box.
    int left = texture.Width(), top = texture.Height(), right = 0, bottom = 0;
    for (const PlacedLine& line : lines) {
        left = std::min(left, line.left);
        top = std::min(top, line.top);
        right = std::max(right, line.left + line.glyphs->Width());
        bottom = std::max(bottom, line.top + line.glyphs->Height());
    }
    if (right <= left || bottom <= top) return {};
    return PixelRect{left, top, right - left, bottom - top}.Intersect({0, 0, texture.Width(), texture.Height()});
}

}  // namespace

std::uint32_t PlaceholderArt::Hash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Through unsigned char, so bytes above 127 hash alike whether char is signed or not; the
        // multiplication wraps at 32 bits by design of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::vector<std::string> PlaceholderArt::Words(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (IsSeparator(c)) {
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string has no guaranteed content, so it is cleared before reuse.
            word.clear();
            continue;
        }
        const char previous = i > 0 ? name[i - 1] : ' ';
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        const bool previousDigit = std::isdigit(static_cast<unsigned char>(previous)) != 0;
        // A capital after a capital does not split: "coinBag2" gives "coin", "Bag" and "2", but
        // "UIPanel" stays one word and so does not match "panel" in SizeFor.
        const bool caseChange = IsUpper(c) && (IsLower(previous) || previousDigit);
        // The empty test prevents a blank word where a digit directly follows a separator, as in
        // "a_2".
        if (!word.empty() && (caseChange || digit != previousDigit)) {
            words.push_back(std::move(word));
            word.clear();
        }
        word.push_back(c);
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

PixelSize PlaceholderArt::SizeFor(std::string_view name) {
    // The order of the name's words decides, not the order of the table: "bar_button" is 256×32.
    for (const std::string& word : Words(name)) {
        const std::string lower = Lower(word);
        for (const auto& entry : SizeWords) {
            if (Matches(lower, entry.word)) return entry.size;
        }
    }
    return {128, 128};
}

std::vector<std::string> PlaceholderArt::Label(std::string_view name) {
    const std::vector<std::string> words = Words(name);
    if (words.empty()) return {"?"};
    if (words.size() == 1) return {Capitalised(Prefix(words[0], 8))};
    if (words.size() == 2) return {Capitalised(Prefix(words[0], 8)), Capitalised(Prefix(words[1], 8))};
    std::string initials;
    // Takes up to four words after the first and keeps numbers whole: "level_10_gold_star" gives
    // "Level" and "10GS".
    for (std::size_t i = 1; i < words.size() && i <= 4; ++i) {
        const std::string& word = words[i];
        const bool number =
            std::all_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        initials += number ? word : Capitalised(Prefix(word, 1));
    }
    return {Capitalised(Prefix(words[0], 8)), initials};
}

std::shared_ptr<Texture> PlaceholderArt::Draw(std::string_view name, PixelSize size, FontLibrary& fonts) {
    return Paint(name, size, fonts).texture;
}

PlaceholderArt::Picture PlaceholderArt::Paint(std::string_view name, PixelSize size, FontLibrary& fonts) {
    // At least 1, so the aspect has a height to divide by. DrawPlain must clamp alike to give the
    // same shape.
    const int width = std::clamp(size.width, 1, 4096), height = std::clamp(size.height, 1, 4096);
    const Look look = ChooseLook(Hash(name), width, height);
    const ShapeOutline outline(look.shape, width, height);
    Picture picture{Texture::Create(width, height), {}, 0};
    Texture& texture = *picture.texture;
    PaintShape(texture, look, outline);
    const FittedLabel label = FitLabel(Label(name), look, outline, width, height, fonts);
    // The shape is returned without a label, with an empty box and a label size of 0.
    if (label.pixelSize <= 6) return picture;
    const std::vector<PlacedLine> lines = PlaceLabel(texture, label, look, fonts);
    const Color32 ink = InkFor(look.fill);
    for (const PlacedLine& line : lines) BlendGlyphs(texture, *line.glyphs, line.left, line.top, ink);
    picture.labelBox = BoxOf(lines, texture);
    picture.labelPixelSize = label.pixelSize;
    texture.Apply();
    return picture;
}

std::shared_ptr<Texture> PlaceholderArt::DrawPlain(std::string_view name, PixelSize size) {
    const int width = std::clamp(size.width, 1, 4096), height = std::clamp(size.height, 1, 4096);
    const Look look = ChooseLook(Hash(name), width, height);
    auto texture = Texture::Create(width, height);
    PaintShape(*texture, look, ShapeOutline(look.shape, width, height));
    return texture;
}

}  // namespace Render
