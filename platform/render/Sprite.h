#pragma once
// A picture to draw: a rectangle of a texture, a pivot and a scale to world units.
// The pivot is a fraction of the rectangle measured from its bottom-left corner (y up, as in the
// world): (0.5, 0.5) is the centre. 100 pixels make one world unit unless said otherwise.
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "platform/render/Vector2.h"

#include <memory>
#include <string>

namespace Render {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    // The whole texture, centre pivot.
    static SpritePtr FromTexture(std::shared_ptr<Texture> texture, std::string name = {});
    // A rectangle of the texture (clamped to it). A null texture is a programming error.
    static SpritePtr Create(std::shared_ptr<Texture> texture, PixelRect rect, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = DefaultPixelsPerUnit, std::string name = {});

    const std::string& Name() const { return _name; }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    const PixelRect& TextureRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    // The pivot in pixels from the rectangle's bottom-left corner.
    Vector2 PivotPixels() const {
        return {_pivot.x * static_cast<float>(_rect.width), _pivot.y * static_cast<float>(_rect.height)};
    }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // In pixels, and in world units.
    Vector2 PixelSize() const { return {static_cast<float>(_rect.width), static_cast<float>(_rect.height)}; }
    Vector2 WorldSize() const { return PixelSize() * (1.0f / _pixelsPerUnit); }

    Sprite(std::shared_ptr<Texture> texture, PixelRect rect, Vector2 pivot, float pixelsPerUnit, std::string name);

private:
    std::shared_ptr<Texture> _texture;
    PixelRect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    std::string _name;
};

}  // namespace Render
