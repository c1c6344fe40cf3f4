#include "platform/render/DistortNormal.h"

#include "platform/engine/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Render {

namespace {

// Within an int whatever comes in (NaN gives the low end), and without a call into the maths library.
int Floor(float value) {
    constexpr float Far = 1e7f;
    value = value > -Far ? (value < Far ? value : Far) : -Far;
    const int truncated = static_cast<int>(value);
    return value < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

constexpr std::uint32_t FlatRedGreen = 0x8080;

bool Flat(std::uint32_t texel) { return ((texel >> 8) & 0xFFFF) == FlatRedGreen; }

// The normal map's pixels as the texture keeps them (ARGB8888).
struct NormalMap {
    const std::uint8_t* pixels;
    int pitch;
    int width;
    int height;
    bool linear;
    bool flatCounts;  // a flat texel still tints (a negative threshold)

    std::uint32_t Texel(int x, int y) const {
        return reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch)[x];
    }

    // Red, green and alpha (0..255) at (u, v), clamped to the edges; false, and nothing read, where the texels
    // around it can change nothing (all transparent, or all flat where flat does nothing): most of a ring's
    // square is such, and skipping it there is most of what keeps the shader cheap.
    bool Sample(float u, float v, float& red, float& green, float& alpha) const {
        if (!linear) {
            const std::uint32_t texel = Texel(std::clamp(Floor(u * static_cast<float>(width)), 0, width - 1),
                                              std::clamp(Floor(v * static_cast<float>(height)), 0, height - 1));
            if ((texel >> 24) == 0 || (!flatCounts && Flat(texel))) return false;
            red = static_cast<float>((texel >> 16) & 0xFF);
            green = static_cast<float>((texel >> 8) & 0xFF);
            alpha = static_cast<float>(texel >> 24);
            return true;
        }
        const float fx = u * static_cast<float>(width) - 0.5f;
        const float fy = v * static_cast<float>(height) - 0.5f;
        const int left = Floor(fx), top = Floor(fy);
        const float tx = fx - static_cast<float>(left), ty = fy - static_cast<float>(top);
        const int x0 = std::clamp(left, 0, width - 1), x1 = std::clamp(left + 1, 0, width - 1);
        const int y0 = std::clamp(top, 0, height - 1), y1 = std::clamp(top + 1, 0, height - 1);
        const std::uint32_t texels[4] = {Texel(x0, y0), Texel(x1, y0), Texel(x0, y1), Texel(x1, y1)};
        if (((texels[0] | texels[1] | texels[2] | texels[3]) >> 24) == 0) return false;
        if (!flatCounts && Flat(texels[0]) && Flat(texels[1]) && Flat(texels[2]) && Flat(texels[3])) return false;
        const float weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
        float sumRed = 0, sumGreen = 0, sumAlpha = 0;
        // Slopes weighted by alpha, so a transparent texel's red and green never bleed into its neighbours.
        for (int i = 0; i < 4; ++i) {
            const float weight = weights[i] * static_cast<float>(texels[i] >> 24);
            sumRed += weight * static_cast<float>((texels[i] >> 16) & 0xFF);
            sumGreen += weight * static_cast<float>((texels[i] >> 8) & 0xFF);
            sumAlpha += weight;
        }
        const float inverse = 1 / sumAlpha;
        alpha = sumAlpha;
        red = sumRed * inverse;
        green = sumGreen * inverse;
        return true;
    }
};

}  // namespace

// One triangle, ready to fill: where its pixels are and how far a unit of red or green moves them.
struct DistortNormal::Triangle {
    Vector2 origin;         // the first corner, target pixels
    float aX, aY, bX, bY;   // barycentric weights of the second and third corners per pixel
    Vector2 uv0, uvA, uvB;  // uv at the first corner and its change along the two weights
    Vector2 perRed;         // target pixels moved by a red of 1
    Vector2 perGreen;       // and by a green of 1
    float left, top, right, bottom;
};

namespace {

using Triangle = DistortNormal::Triangle;

// Solves the triangle's affine maps; false for one without area on screen or in the texture.
bool Prepare(const Vertex& v0, const Vertex& v1, const Vertex& v2, float reach, Triangle& out) {
    const Vector2 e1 = v1.position - v0.position, e2 = v2.position - v0.position;
    const float area = e1.x * e2.y - e1.y * e2.x;
    const Vector2 u1 = v1.uv - v0.uv, u2 = v2.uv - v0.uv;
    const float uvArea = u1.x * u2.y - u1.y * u2.x;
    if (std::abs(area) < 1e-6f || std::abs(uvArea) < 1e-12f) return false;
    out.origin = v0.position;
    out.aX = e2.y / area;
    out.aY = -e2.x / area;
    out.bX = -e1.y / area;
    out.bY = e1.x / area;
    out.uv0 = v0.uv;
    out.uvA = u1;
    out.uvB = u2;
    // Target pixels per unit of u and of v; green points up the texture, where v falls.
    const float m00 = (e1.x * u2.y - e2.x * u1.y) / uvArea, m01 = (e2.x * u1.x - e1.x * u2.x) / uvArea;
    const float m10 = (e1.y * u2.y - e2.y * u1.y) / uvArea, m11 = (e2.y * u1.x - e1.y * u2.x) / uvArea;
    out.perRed = Vector2{m00, m10} * reach;
    out.perGreen = Vector2{-m01, -m11} * reach;
    out.left = std::min({v0.position.x, v1.position.x, v2.position.x});
    out.right = std::max({v0.position.x, v1.position.x, v2.position.x});
    out.top = std::min({v0.position.y, v1.position.y, v2.position.y});
    out.bottom = std::max({v0.position.y, v1.position.y, v2.position.y});
    return true;
}

// Narrows [first, last) to the steps k where start + k * step >= limit.
void KeepAtLeast(float start, float step, float limit, int& first, int& last) {
    if (step == 0) {
        if (start < limit) last = first;
        return;
    }
    const float k = (limit - start) / step;
    if (step > 0) first = std::max(first, std::min(last, Floor(k) + (static_cast<float>(Floor(k)) < k ? 1 : 0)));
    else last = std::min(last, std::max(first, Floor(k) + 1));
}

PixelRect Around(float left, float top, float right, float bottom) {
    const int x0 = Floor(left), y0 = Floor(top);
    const int x1 = -Floor(-right), y1 = -Floor(-bottom);
    return {x0, y0, x1 - x0, y1 - y0};
}

// In 256ths, for blending in integers.
int Fixed(float value, int most) {
    return value > 0 ? static_cast<int>(std::min(value * 256 + 0.5f, static_cast<float>(most))) : 0;
}

// `here`'s channel at `shift` with `moved`'s, tinted, laid over it by `weight` (256ths each).
std::uint32_t Blend(std::uint32_t here, std::uint32_t moved, int shift, int tint, int weight) {
    const int base = static_cast<int>((here >> shift) & 0xFF);
    const int tinted = std::min(255, (static_cast<int>((moved >> shift) & 0xFF) * tint) >> 8);
    return static_cast<std::uint32_t>(base + (((tinted - base) * weight) >> 8)) << shift;
}

}  // namespace

DistortDraw DistortNormal::MakeDraw(const Material& material, std::vector<Vertex> vertices, std::vector<int> indices,
                                    Color tint) {
    DistortDraw draw;
    draw.normalMap = material.GetTexture(MainTexProperty);
    draw.vertices = std::move(vertices);
    draw.indices = std::move(indices);
    draw.intensity = material.GetFloat(IntensityProperty);
    // The shader's own default colour is white.
    draw.color = (material.HasProperty(ColorProperty) ? material.GetColor(ColorProperty) : Color::White()) * tint;
    draw.threshold = material.GetFloat(ThresholdProperty);
    return draw;
}

DistortNormal::~DistortNormal() {
    if (_scratch != nullptr && !_scratchLife.expired()) SDL_DestroyTexture(_scratch);
}

SDL_Texture* DistortNormal::Scratch(SDL_Renderer* device, const std::shared_ptr<void>& deviceLife, int width,
                                    int height) {
    // A texture of a device that is gone went with it.
    const bool sameDevice = _scratch != nullptr && _scratchDevice == device && _scratchLife.lock() == deviceLife;
    if (sameDevice && _scratchWidth >= width && _scratchHeight >= height) return _scratch;
    if (sameDevice) SDL_DestroyTexture(_scratch);
    _scratch = nullptr;
    width = std::max(width, sameDevice ? _scratchWidth : 0);
    height = std::max(height, sameDevice ? _scratchHeight : 0);
    SDL_Texture* texture =
        SDL_CreateTexture(device, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture == nullptr) return nullptr;
    // Copied pixel for pixel over what was there.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    _scratch = texture;
    _scratchDevice = device;
    _scratchLife = deviceLife;
    _scratchWidth = width;
    _scratchHeight = height;
    return texture;
}

DistortNormal::DistortNormal() = default;

namespace {

// A draw that changes something: its triangles, the pixels it writes and those it reads.
struct Planned {
    const DistortDraw* draw;
    std::size_t first;  // in the list of triangles
    std::size_t last;
    PixelRect written;
    PixelRect read;
};

// False for a draw that would leave every pixel as it is; its triangles are then not kept.
bool Plan(const DistortDraw& draw, const PixelRect& target, const std::optional<PixelRect>& clip,
          std::vector<Triangle>& triangles, Planned& plan) {
    if (!draw.normalMap || draw.color.a <= 0) return false;
    const float reach = draw.intensity / 100.0f;
    // Nothing moves and nothing is tinted: the pixels would come back as they are.
    if (reach == 0 && draw.color.r == 1 && draw.color.g == 1 && draw.color.b == 1) return false;
    if (!std::isfinite(reach)) return false;
    plan = {&draw, triangles.size(), triangles.size(), {}, {}};
    float left = 0, top = 0, right = 0, bottom = 0, margin = 0;
    const auto& v = draw.vertices;
    for (std::size_t i = 0; i + 2 < draw.indices.size(); i += 3) {
        Triangle triangle{};
        if (!Prepare(v[static_cast<std::size_t>(draw.indices[i])], v[static_cast<std::size_t>(draw.indices[i + 1])],
                     v[static_cast<std::size_t>(draw.indices[i + 2])], reach, triangle))
            continue;
        const bool first = triangles.size() == plan.first;
        left = first ? triangle.left : std::min(left, triangle.left);
        top = first ? triangle.top : std::min(top, triangle.top);
        right = first ? triangle.right : std::max(right, triangle.right);
        bottom = first ? triangle.bottom : std::max(bottom, triangle.bottom);
        margin = std::max({margin, std::abs(triangle.perRed.x) + std::abs(triangle.perGreen.x),
                           std::abs(triangle.perRed.y) + std::abs(triangle.perGreen.y)});
        triangles.push_back(triangle);
    }
    plan.last = triangles.size();
    plan.written = Around(left, top, right, bottom).Intersect(target);
    if (clip) plan.written = plan.written.Intersect(*clip);
    if (plan.first == plan.last || plan.written.Empty()) {
        triangles.resize(plan.first);
        return false;
    }
    // The moved picture may come from beyond the triangles (but not from beyond the target).
    const int extra = -Floor(-margin) + 1;
    plan.read = PixelRect{plan.written.x - extra, plan.written.y - extra, plan.written.width + 2 * extra,
                          plan.written.height + 2 * extra}
                    .Intersect(target);
    return true;
}

}  // namespace

void DistortNormal::Draw(SDL_Renderer* device, const std::shared_ptr<void>& deviceLife, const DistortDraw& draw,
                         const std::optional<PixelRect>& clip) {
    if (device == nullptr) return;
    int targetWidth = 0, targetHeight = 0;
    if (SDL_GetRendererOutputSize(device, &targetWidth, &targetHeight) != 0) return;
    std::vector<Triangle> triangles;
    Planned plan{};
    if (!Plan(draw, {0, 0, targetWidth, targetHeight}, clip, triangles, plan)) return;
    const PixelRect& read = plan.read;
    const PixelRect& written = plan.written;

    _under.resize(static_cast<std::size_t>(read.width) * static_cast<std::size_t>(read.height));
    const SDL_Rect readRect{read.x, read.y, read.width, read.height};
    if (SDL_RenderReadPixels(device, &readRect, SDL_PIXELFORMAT_RGB888, _under.data(), read.width * 4) != 0) {
        if (!_failed) Engine::Log::Error("A distortion cannot read the frame under it: {0}", SDL_GetError());
        _failed = true;
        return;
    }
    _picture.resize(static_cast<std::size_t>(written.width) * static_cast<std::size_t>(written.height));
    for (int y = 0; y < written.height; ++y) {
        const std::uint32_t* from =
            _under.data() + static_cast<std::ptrdiff_t>(y + written.y - read.y) * read.width + (written.x - read.x);
        std::copy(from, from + written.width, _picture.data() + static_cast<std::ptrdiff_t>(y) * written.width);
    }
    Fill(draw, triangles, written, read, written);

    SDL_Texture* scratch = Scratch(device, deviceLife, written.width, written.height);
    const SDL_Rect source{0, 0, written.width, written.height};
    const SDL_Rect destination{written.x, written.y, written.width, written.height};
    if (scratch == nullptr || SDL_UpdateTexture(scratch, &source, _picture.data(), written.width * 4) != 0 ||
        SDL_RenderCopy(device, scratch, &source, &destination) != 0) {
        if (!_failed) Engine::Log::Error("A distortion cannot be drawn: {0}", SDL_GetError());
        _failed = true;
    }
}

void DistortNormal::Fill(const DistortDraw& draw, std::span<const Triangle> triangles, const PixelRect& written,
                         const PixelRect& read, const PixelRect& picture) {
    const Texture& map = *draw.normalMap;
    const SDL_Surface* surface = map.Surface();
    const float threshold = draw.threshold;
    const NormalMap normals{static_cast<const std::uint8_t*>(surface->pixels), surface->pitch, surface->w, surface->h,
                            map.GetFilter() == Texture::Filter::Linear,        threshold < 0};
    const float opacity = std::clamp(draw.color.a, 0.0f, 1.0f) / 255.0f;  // per unit of texel alpha
    // A tint may brighten, up to four times.
    const int red = Fixed(draw.color.r, 1024), green = Fixed(draw.color.g, 1024), blue = Fixed(draw.color.b, 1024);
    const bool white = red == 256 && green == 256 && blue == 256;
    constexpr float Unit = 1.0f / 127;
    constexpr float Edge = 1e-4f;  // pixels on a shared edge belong to both triangles
    for (const Triangle& t : triangles) {
        const PixelRect area = Around(t.left, t.top, t.right, t.bottom).Intersect(written);
        // uv per pixel to the right
        const float uX = t.aX * t.uvA.x + t.bX * t.uvB.x, vX = t.aX * t.uvA.y + t.bX * t.uvB.y;
        // The normal map is read once per square of 2×2 pixels, at the first of them the triangle covers: the
        // move hardly changes from one pixel to the next, and the reading is most of the cost.
        const int blockLeft = area.x >> 1;
        _blocks.assign(static_cast<std::size_t>(area.width / 2 + 2), Block{});
        for (int py = area.y; py < area.y + area.height; ++py) {
            const float cy = static_cast<float>(py) + 0.5f - t.origin.y;
            const float startX = static_cast<float>(area.x) + 0.5f - t.origin.x;
            const float a = startX * t.aX + cy * t.aY;
            const float b = startX * t.bX + cy * t.bY;
            // The row's pixels inside the triangle: a >= 0, b >= 0 and a + b <= 1.
            int first = 0, last = area.width;
            KeepAtLeast(a, t.aX, -Edge, first, last);
            KeepAtLeast(b, t.bX, -Edge, first, last);
            KeepAtLeast(-(a + b), -(t.aX + t.bX), -1 - Edge, first, last);
            if (first >= last) continue;
            const float firstA = a + t.aX * static_cast<float>(first), firstB = b + t.bX * static_cast<float>(first);
            float u = t.uv0.x + firstA * t.uvA.x + firstB * t.uvB.x;
            float v = t.uv0.y + firstA * t.uvA.y + firstB * t.uvB.y;
            const int blockRow = py >> 1;
            const std::uint32_t* underRow = _under.data() + static_cast<std::ptrdiff_t>(py - read.y) * read.width;
            std::uint32_t* outRow = _picture.data() + static_cast<std::ptrdiff_t>(py - picture.y) * picture.width;
            for (int px = area.x + first; px < area.x + last; ++px, u += uX, v += vX) {
                Block& block = _blocks[static_cast<std::size_t>((px >> 1) - blockLeft)];
                if (block.row != blockRow) {
                    block.row = blockRow;
                    block.weight = 0;
                    float slopeX = 0, slopeY = 0, alpha = 0;
                    if (!normals.Sample(u, v, slopeX, slopeY, alpha)) continue;
                    const float nx = std::clamp((slopeX - 128.0f) * Unit, -1.0f, 1.0f);
                    const float ny = std::clamp((slopeY - 128.0f) * Unit, -1.0f, 1.0f);
                    if (threshold >= 0 && nx * nx + ny * ny <= threshold * threshold) continue;
                    // From the pixel's middle to the pixel whose middle is nearest; whole pixels, since the
                    // pixel is a whole number of pixels from its block's others.
                    block.moveX = Floor(nx * t.perRed.x + ny * t.perGreen.x + 0.5f);
                    block.moveY = Floor(nx * t.perRed.y + ny * t.perGreen.y + 0.5f);
                    block.weight = Fixed(opacity * alpha, 256);
                }
                if (block.weight == 0) continue;
                const int ix = std::clamp(px + block.moveX - read.x, 0, read.width - 1);
                const int iy = std::clamp(py + block.moveY - read.y, 0, read.height - 1);
                const std::uint32_t moved = _under[static_cast<std::size_t>(iy) * static_cast<std::size_t>(read.width) +
                                                   static_cast<std::size_t>(ix)];
                if (white && block.weight == 256) {
                    outRow[px - picture.x] = moved;
                    continue;
                }
                const std::uint32_t here = underRow[px - read.x];
                outRow[px - picture.x] = (here & 0xFF000000u) | Blend(here, moved, 16, red, block.weight) |
                                         Blend(here, moved, 8, green, block.weight) |
                                         Blend(here, moved, 0, blue, block.weight);
            }
        }
    }
}

}  // namespace Render
