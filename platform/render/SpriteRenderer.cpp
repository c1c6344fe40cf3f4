/*
 * Turns the node's transform and the sprite into one quad command in screen pixels.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/engine/Node.h"

namespace Render {

void SpriteRenderer::Submit(DrawContext& context) {
    if (!_sprite || _color.a <= 0) return;
    const Engine::Node& node = GetNode();
    const Engine::Vector3 scale = node.LossyScale();
    const float pixels = context.camera.PixelsPerUnit();
    const Vector2 world = _sprite->WorldSize();
    QuadDraw quad;
    quad.texture = _sprite->GetTexture();
    quad.source = _sprite->TextureRect();
    quad.position = context.camera.WorldToScreen(node.WorldPosition());
    // A 2×1 unit sprite at scale (-1, 1) with 50 pixels per unit gives (-100, 50); the sign
    // carries the mirroring.
    quad.size = {world.x * scale.x * pixels, world.y * scale.y * pixels};
    // Screen y runs down, so the pivot is measured from the top and the angle changes sign.
    quad.pivot = {_sprite->Pivot().x, 1 - _sprite->Pivot().y};
    quad.angle = -node.WorldRotation();
    quad.flipX = _flipX;
    quad.flipY = _flipY;
    quad.color = _color;
    context.list.Quad(Order(), std::move(quad));
}

}  // namespace Render
