/*
 * Draws a world label by laying its text out at the camera's pixel scale and handing the block a
 * label-to-pixels transform. The colour and alpha setters change a copy of the settings and pass
 * it back, so the block can see what changed.
 */
#include "platform/richtext/RichTextRenderer.h"

#include "platform/engine/Node.h"

#include <cmath>

namespace RichText {

void RichTextRenderer::SetColor(Render::Color color) {
    LayoutSettings settings = _block.Settings();
    settings.color = color;
    _block.SetSettings(settings);
}

void RichTextRenderer::SetAlpha(float alpha) {
    LayoutSettings settings = _block.Settings();
    settings.color.a = alpha;
    _block.SetSettings(settings);
}

void RichTextRenderer::Submit(Render::DrawContext& context) {
    if (_block.Markup().empty() || _block.Settings().color.a <= 0) return;
    const Engine::Node& node = GetNode();
    const Engine::Vector3 scale = node.LossyScale();
    const float pixelsPerUnit = context.camera.PixelsPerUnit();
    LayoutSettings settings = _block.Settings();
    // A new zoom means a new pixelScale and so a new layout. A mirrored node still gives a
    // positive one; zero stops here.
    settings.pixelScale = pixelsPerUnit * std::abs(scale.y);
    if (settings.pixelScale <= 0) return;
    _block.SetSettings(settings);
    const TextLayout& layout = _block.GetLayout(context.fonts, context.sprites);
    const float width = settings.width > 0 ? settings.width : layout.size.x;
    const float height = settings.height > 0 ? settings.height : layout.size.y;
    // Flips the pivot to y down: (0.5, 0) on a 4 by 2 box becomes (2, 2).
    const Render::Vector2 pivot{_pivot.x * width, (1 - _pivot.y) * height};
    const Render::Transform2D transform =
        Render::Transform2D::Translation(context.camera.WorldToScreen(node.WorldPosition())) *
        Render::Transform2D::Rotation(-node.WorldRotation()) *
        Render::Transform2D::Scaling({pixelsPerUnit * scale.x, pixelsPerUnit * scale.y}) *
        Render::Transform2D::Translation({-pivot.x, -pivot.y});
    _block.Draw(context.list, Order(), transform, context.fonts, context.sprites);
}

}  // namespace RichText
