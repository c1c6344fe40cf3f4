/*
 * Draws a sprite or a plain colour in the node's rect, whole or partly filled. Draw takes one of
 * two paths: a partly filled image goes to Graphic::Draw, with OnPopulateMesh building its
 * triangles, while a whole one becomes a single quad kept in _drawn and reused until its inputs
 * change. Both paths fit the picture with DrawnRect. Most setters mark the vertices dirty so that
 * the mesh follows the new settings.
 */
#include "platform/ui/Image.h"

#include "platform/engine/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace UI {

namespace {

// Degrees per radian: multiplying turns radians into degrees, dividing turns them back.
constexpr float Degrees = 180.0f / std::numbers::pi_v<float>;

// Where a ray from the rect's centre at `angle` (degrees, counter-clockwise from +x) leaves the rect.
Render::Vector2 EdgePoint(const LocalRect& rect, float angle) {
    const float radians = angle / Degrees;
    const float dx = std::cos(radians), dy = std::sin(radians);
    const float halfWidth = rect.width / 2, halfHeight = rect.height / 2;
    // The ray leaves at whichever side it meets first, hence the smaller distance. A direction
    // almost parallel to a pair of sides skips that pair; sine and cosine are never both near
    // zero, so t ends up finite. In a 200 by 100 rect, angle 0 gives t = 100, the middle of the
    // right edge.
    float t = INFINITY;
    if (std::abs(dx) > 1e-6f) t = std::min(t, halfWidth / std::abs(dx));
    if (std::abs(dy) > 1e-6f) t = std::min(t, halfHeight / std::abs(dy));
    const Render::Vector2 center = rect.Center();
    return {center.x + dx * t, center.y + dy * t};
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped;
}

}  // namespace

void Image::SetSprite(Render::SpritePtr sprite) {
    _sprite = SpriteRef(std::move(sprite));
    SetVerticesDirty();
}

void Image::SetSprite(std::string name) {
    _sprite = SpriteRef(std::move(name));
    SetVerticesDirty();
}

void Image::SetOverrideSprite(Render::SpritePtr sprite) {
    if (sprite == _overrideSprite) return;
    _overrideSprite = std::move(sprite);
    SetVerticesDirty();
}

Render::SpritePtr Image::ActiveSprite() const { return _overrideSprite ? _overrideSprite : _sprite.Get(); }

void Image::SetType(ImageType type) {
    _type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    const float clamped = std::clamp(amount, 0.0f, 1.0f);
    // Compares after clamping, so a repeated value, or one further out of range, does not rebuild
    // the mesh.
    if (clamped == _fillAmount) return;
    _fillAmount = clamped;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    _fillClockwise = clockwise;
    SetVerticesDirty();
}

void Image::CopySpritesFrom(const Image& other) {
    _sprite = other._sprite;
    _overrideSprite = other._overrideSprite;
    SetVerticesDirty();
}

Render::Vector2 Image::NativeSize() const {
    const Render::SpritePtr sprite = ActiveSprite();
    if (!sprite) return {0, 0};
    const Canvas* canvas = GetCanvas();
    // Falls back to 100 without a canvas, and likewise for a sprite whose own value is not
    // positive, which also avoids a division by zero. A 64 pixel sprite at 200 per unit with a
    // reference of 100 comes out as 32.
    const float reference = canvas != nullptr ? canvas->ReferencePixelsPerUnit() : 100.0f;
    const float perUnit = sprite->PixelsPerUnit() > 0 ? sprite->PixelsPerUnit() : 100.0f;
    return sprite->PixelSize() * (reference / perUnit);
}

void Image::SetNativeSize() {
    // Without a sprite the native size is (0, 0), which would collapse the rect, so it is left as
    // it is.
    if (!ActiveSprite()) return;
    if (RectTransform* rect = GetRectTransform()) {
        // Anchors that span keep their span; the size delta covers the rest.
        const Render::Vector2 native = NativeSize();
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, native.x);
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, native.y);
    }
}

LocalRect Image::DrawnRect(const LocalRect& rect, const Render::SpritePtr& sprite) const {
    // The ratios below divide by these sizes, so an empty rect or sprite keeps the rect unchanged.
    if (!_preserveAspect || !sprite || rect.width <= 0 || rect.height <= 0) return rect;
    const Render::Vector2 size = sprite->PixelSize();
    if (size.x <= 0 || size.y <= 0) return rect;
    const float spriteRatio = size.x / size.y;
    const float rectRatio = rect.width / rect.height;
    LocalRect fitted = rect;
    // Shrinks around the pivot (the local origin), as the rect itself is placed around it.
    if (spriteRatio > rectRatio) {
        fitted.height = rect.width / spriteRatio;
        // -rect.y / rect.height is the pivot's fraction of the height, and the freed height is
        // split by it. A 2:1 sprite in a 100 by 100 rect with y = -50 becomes 50 high, and y moves
        // to -50 + 50 * 0.5 = -25.
        fitted.y = rect.y + (rect.height - fitted.height) * (-rect.y / rect.height);
    } else {
        fitted.width = rect.height * spriteRatio;
        fitted.x = rect.x + (rect.width - fitted.width) * (-rect.x / rect.width);
    }
    return fitted;
}

std::shared_ptr<Render::Texture> Image::MainTexture() const {
    const Render::SpritePtr sprite = ActiveSprite();
    return sprite ? sprite->GetTexture() : nullptr;
}

void Image::OnPopulateMesh(MeshBuilder& mesh, const LocalRect& rect) {
    const Render::SpritePtr sprite = ActiveSprite();
    const LocalRect drawn = DrawnRect(rect, sprite);
    if (drawn.width <= 0 || drawn.height <= 0) return;
    // Texture coordinates of the sprite's rectangle (v runs down the texture).
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (sprite && sprite->GetTexture()) {
        const auto width = static_cast<float>(sprite->GetTexture()->Width());
        const auto height = static_cast<float>(sprite->GetTexture()->Height());
        const Render::PixelRect& source = sprite->TextureRect();
        // Pixels become fractions of the whole texture, so a sprite can be one part of a shared
        // sheet: x 64 and width 32 in a texture 256 wide give 0.25 to 0.375.
        u0 = static_cast<float>(source.x) / width;
        u1 = static_cast<float>(source.x + source.width) / width;
        v0 = static_cast<float>(source.y) / height;
        v1 = static_cast<float>(source.y + source.height) / height;
    }
    const Render::Color color = GetColor();
    auto vertex = [&](Render::Vector2 p) {
        // Maps a point by its place in the full drawn rect, so a partial fill cuts the picture off
        // instead of squeezing it. v starts from v1 because local y runs up while v runs down.
        const float u = u0 + (p.x - drawn.x) / drawn.width * (u1 - u0);
        const float v = v1 - (p.y - drawn.y) / drawn.height * (v1 - v0);
        return UiVertex{p, color, {u, v}};
    };
    auto quad = [&](const LocalRect& r) {
        const int first = mesh.VertexCount();
        for (const Render::Vector2 p :
             {r.Min(), Render::Vector2{r.XMin(), r.YMax()}, r.Max(), Render::Vector2{r.XMax(), r.YMin()}}) {
            mesh.AddVertex(vertex(p));
        }
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first);
    };

    const float amount = _type == ImageType::Filled ? _fillAmount : 1.0f;
    if (amount <= 0) return;
    if (amount >= 1) {
        quad(drawn);
        return;
    }
    switch (_fillMethod) {
        case FillMethod::Horizontal: {
            LocalRect part = drawn;
            part.width = drawn.width * amount;
            // Origin 1 keeps the right edge fixed: with a width of 100 and an amount of 0.25, the
            // part starts at 75 from the left.
            if (_fillOrigin == 1) part.x = drawn.XMax() - part.width;
            quad(part);
            return;
        }
        case FillMethod::Vertical: {
            LocalRect part = drawn;
            part.height = drawn.height * amount;
            if (_fillOrigin == 1) part.y = drawn.YMax() - part.height;
            quad(part);
            return;
        }
        case FillMethod::Radial360:
            break;
    }
    // A fan from the centre along the rect's edge, from the origin edge through the filled sweep.
    static constexpr float OriginAngles[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = OriginAngles[std::clamp(_fillOrigin, 0, 3)];
    const float sweep = amount * 360.0f;
    // Degrees travelled from the start in the fill direction, 0 up to 360, so corners compare
    // directly with the sweep whichever way it turns.
    auto relative = [&](float angle) { return _fillClockwise ? Wrap360(start - angle) : Wrap360(angle - start); };
    std::vector<std::pair<float, Render::Vector2>> corners;
    const Render::Vector2 center = drawn.Center();
    for (const Render::Vector2 corner : {drawn.Min(), Render::Vector2{drawn.XMin(), drawn.YMax()}, drawn.Max(),
                                         Render::Vector2{drawn.XMax(), drawn.YMin()}}) {
        const float angle = std::atan2(corner.y - center.y, corner.x - center.x) * Degrees;
        const float along = relative(angle);
        // Only corners strictly inside the sweep are kept; its two ends get their own edge points.
        // For a square filled a quarter clockwise from the bottom, the lower left corner lies at
        // 45 of 90 degrees and is kept, while the upper left at 135 is not.
        if (along > 0 && along < sweep) corners.emplace_back(along, corner);
    }
    // The fan joins neighbouring points, so the corners must follow the sweep or triangles would
    // overlap.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const float end = _fillClockwise ? start - sweep : start + sweep;
    std::vector<Render::Vector2> edge{EdgePoint(drawn, start)};
    for (const auto& [along, corner] : corners) edge.push_back(corner);
    edge.push_back(EdgePoint(drawn, end));
    const int hub = mesh.AddVertex(vertex(center));
    int previous = mesh.AddVertex(vertex(edge.front()));
    // Each edge point after the first closes one triangle with the hub and the point before it.
    // The quarter fill above has three edge points and so two triangles.
    for (std::size_t i = 1; i < edge.size(); ++i) {
        const int next = mesh.AddVertex(vertex(edge[i]));
        mesh.AddTriangle(hub, previous, next);
        previous = next;
    }
}

void Image::Draw(const CanvasDrawContext& context) {
    const bool partial = _type == ImageType::Filled && _fillAmount < 1;
    if (partial) {
        Graphic::Draw(context);
        return;
    }
    const Render::Color tint = Tint(context.groupAlpha);
    const Render::Color color = GetColor() * tint;
    if (color.a <= 0) return;
    // Looks the sprite up with the context's sprites on every draw, so a name that resolves to
    // another sprite later fails the comparison below and rebuilds the quad.
    const Render::SpritePtr sprite = _overrideSprite ? _overrideSprite : _sprite.Get(context.sprites);
    const Render::Transform2D& map = context.localToScreen;
    const bool same = _drawn && _drawn->map == map && _drawn->rect == context.rect && _drawn->color == color &&
                      _drawn->sprite == sprite && _drawn->preserveAspect == _preserveAspect;
    if (!same) {
        // Stored with shown = false before the early returns, so an empty result is remembered too
        // and is not worked out again while the inputs stay the same.
        _drawn = DrawnQuad{map, context.rect, color, sprite, _preserveAspect, false, {}};
        const LocalRect drawn = DrawnRect(context.rect, sprite);
        if (drawn.width <= 0 || drawn.height <= 0) return;

        // One quad: the rect's centre, its size and turn on screen.
        const Render::Vector2 xAxis = map.ApplyVector({1, 0});
        const Render::Vector2 yAxis = map.ApplyVector({0, 1});
        const float xLength = xAxis.Length(), yLength = yAxis.Length();
        if (xLength <= 0 || yLength <= 0) return;
        Render::QuadDraw& quad = _drawn->quad;
        if (sprite) {
            quad.texture = sprite->GetTexture();
            quad.source = sprite->TextureRect();
        }
        quad.position = map.Apply(drawn.Center());
        // The axis lengths carry the map's scale and the angle below its turn, since the quad
        // takes size and rotation separately.
        quad.size = {drawn.width * xLength, drawn.height * yLength};
        quad.pivot = {0.5f, 0.5f};
        quad.angle = std::atan2(xAxis.y, xAxis.x) * Degrees;
        // The picture's downward edge on screen is a quarter turn clockwise from its x axis; a local y axis
        // pointing that way (local y runs up) means the rect is mirrored.
        const Render::Vector2 down{-xAxis.y / xLength, xAxis.x / xLength};
        // Unmirrored and unturned, x maps to (1, 0) and local up to (0, -1) on screen; down is
        // then (0, 1), the dot product is -1 and nothing is flipped.
        quad.flipY = yAxis.x * down.x + yAxis.y * down.y > 0;
        quad.color = color;
        _drawn->shown = true;
    }
    if (_drawn->shown) context.list.Quad(context.order, _drawn->quad);
}

}  // namespace UI
