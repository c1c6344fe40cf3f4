/*
 * Turns the node's transform and the text settings into one text command in screen pixels.
 */
#include "platform/render/TextRenderer.h"

#include "platform/engine/Node.h"

#include <cmath>

namespace Render {

void TextRenderer::Submit(DrawContext& context) {
    if (_text.empty() || _color.a <= 0) return;
    const Engine::Node& node = GetNode();
    TextDraw text;
    text.text = _text;
    // Size 0.5 at y scale -2 and 40 pixels per unit gives 40 pixels; the sign is dropped, so text
    // is not mirrored.
    text.pixelSize = _fontSize * std::abs(node.LossyScale().y) * context.camera.PixelsPerUnit();
    if (text.pixelSize < 1) return;
    text.color = _color;
    text.position = context.camera.WorldToScreen(node.WorldPosition());
    text.pivot = {_pivot.x, 1 - _pivot.y};
    text.angle = -node.WorldRotation();
    text.align = _align;
    context.list.Text(Order(), std::move(text));
}

}  // namespace Render
