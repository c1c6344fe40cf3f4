#pragma once
// What a graphic gets when its canvas draws it: the frame's list, where it sorts, the map from its
// node's local space (y up, origin at the pivot) to target pixels (y down), its rect, the alpha of
// the canvas groups above it, and the libraries for text and sprites.
#include "platform/render/DrawCommands.h"
#include "platform/render/DrawList.h"
#include "platform/render/Transform2D.h"
#include "platform/ui/LocalRect.h"

namespace Render {
class FontLibrary;
class SpriteLibrary;
}  // namespace Render

namespace UI {

struct CanvasDrawContext {
    Render::DrawList& list;
    Render::DrawOrder order;
    Render::Transform2D localToScreen;
    LocalRect rect;
    float groupAlpha = 1;
    Render::FontLibrary& fonts;
    Render::SpriteLibrary* sprites = nullptr;  // may be absent
    float referencePixelsPerUnit = 100;
};

}  // namespace UI
