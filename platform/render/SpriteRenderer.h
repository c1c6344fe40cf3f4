#pragma once
// Draws a sprite at its node: the sprite's pivot on the node's world position, turned by its world
// rotation and sized by its world scale (a negative scale mirrors), tinted by a colour.
#include "platform/render/Color.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/Sprite.h"

namespace Render {

class SpriteRenderer : public RendererComponent {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : _sprite(std::move(sprite)) {}

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    void Submit(DrawContext& context) override;

private:
    SpritePtr _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace Render
