#pragma once
// Submits a laid-out label to a draw list. `labelToPixels` maps label space (the layout's, y down
// from the box's top-left corner) to target pixels; its scale should be the layout's pixelScale so
// the text renders at the size it was measured at. `tint` multiplies every colour (a fading group).
// Inline sprites come from the library (placeholders for unknown names); without one they are left out.
#include "platform/render/DrawList.h"
#include "platform/render/Transform2D.h"
#include "platform/richtext/Layout.h"

namespace Render {
class SpriteLibrary;
}

namespace RichText {

void Draw(Render::DrawList& list, Render::DrawOrder order, const TextLayout& layout,
          const Render::Transform2D& labelToPixels, Render::SpriteLibrary* sprites,
          Render::Color tint = Render::Color::White());

}  // namespace RichText
