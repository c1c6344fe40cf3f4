/*
 * Turns the placed runs of a layout into text and quad commands, in run order. Angle and scale are
 * taken from the transform once and shared by all runs, while each visible run's corner goes
 * through the full transform, so the runs of a rotated label stay in line.
 */
#include "platform/richtext/Draw.h"

#include "platform/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>

namespace RichText {

void Draw(Render::DrawList& list, Render::DrawOrder order, const TextLayout& layout,
          const Render::Transform2D& labelToPixels, Render::SpriteLibrary* sprites, Render::Color tint) {
    const float angle = labelToPixels.Angle();
    const Render::Vector2 scale = labelToPixels.AxisScale();
    // Absolute, because AxisScale gives a negative y for a mirroring map and a font size must stay
    // positive.
    const float pixels = std::abs(scale.y);
    for (const PlacedRun& run : layout.runs) {
        const Render::Color color = run.color * tint;
        if (color.a <= 0) continue;
        const Render::Vector2 topLeft = labelToPixels.Apply(run.position);
        if (run.kind == PlacedRun::Kind::Text) {
            // Blank or empty text has nothing to show. Skipping it moves no other run, as
            // positions are already fixed.
            if (std::all_of(run.text.begin(), run.text.end(), [](char c) { return c == ' ' || c == '\t'; })) continue;
            Render::TextDraw text;
            text.text = run.text;
            text.pixelSize = run.fontSize * pixels;
            text.color = color;
            text.position = topLeft;
            text.pivot = {0, 0};
            text.angle = angle;
            list.Text(order, std::move(text));
        } else if (sprites != nullptr) {
            const Render::SpritePtr sprite = sprites->Get(run.sprite);
            Render::QuadDraw quad;
            quad.texture = sprite->GetTexture();
            quad.source = sprite->TextureRect();
            quad.position = topLeft;
            quad.size = {run.size.x * std::abs(scale.x), run.size.y * pixels};
            quad.pivot = {0, 0};
            quad.angle = angle;
            quad.color = color;
            list.Quad(order, std::move(quad));
        }
    }
}

}  // namespace RichText
