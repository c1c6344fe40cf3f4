#pragma once
// What a scene renderer gets when it submits its drawing: the frame's list, the camera it is drawn
// through and the libraries for text and sprites.
#include "platform/render/DrawList.h"
#include "platform/render/OrthoProjection.h"

namespace Render {

class FontLibrary;
class SpriteLibrary;

struct DrawContext {
    DrawList& list;
    const OrthoProjection& camera;
    FontLibrary& fonts;
    SpriteLibrary* sprites = nullptr;  // may be absent
};

}  // namespace Render
