/*
 * Builds immutable sprites; both factories end in the constructor, which checks the texture and
 * clips the rectangle.
 */
#include "platform/render/Sprite.h"

#include <stdexcept>

namespace Render {

Sprite::Sprite(std::shared_ptr<Texture> texture, PixelRect rect, Vector2 pivot, float pixelsPerUnit, std::string name)
    : _texture(std::move(texture)), _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : DefaultPixelsPerUnit), _name(std::move(name)) {
    if (!_texture) throw std::invalid_argument("A sprite needs a texture");
    // The pivot applies to the clipped rectangle: x 80, width 40 on a 100-pixel-wide texture
    // leaves width 20, so pivot 0.5 lies at x 90.
    _rect = rect.Intersect({0, 0, _texture->Width(), _texture->Height()});
}

SpritePtr Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    // Checked here as well, since the size is read before the constructor's own check could run.
    if (!texture) throw std::invalid_argument("A sprite needs a texture");
    const PixelRect whole{0, 0, texture->Width(), texture->Height()};
    return Create(std::move(texture), whole, {0.5f, 0.5f}, DefaultPixelsPerUnit, std::move(name));
}

SpritePtr Sprite::Create(std::shared_ptr<Texture> texture, PixelRect rect, Vector2 pivot, float pixelsPerUnit,
                         std::string name) {
    return std::make_shared<const Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, std::move(name));
}

}  // namespace Render
