#pragma once
// Placeholder pictures carry their name (PlaceholderArt). In a frame the name shows only where it reads well
// and hides nothing of the view; elsewhere the picture draws its plain twin (SpriteLibrary::LabelOf):
// - drawn too small (its letters under SmallestPixelSize), squeezed or stretched (one axis more than
//   MostStretch times the other), mirrored, or turned more than MostTurn degrees;
// - cut by its clip or by the target's edge, or drawn as a mesh (a part fill cuts through the name);
// - with any text of the frame drawn after it (over it) across the name's box.
// The render system runs it on each frame's sorted list, before drawing; it changes textures only.
//     list.Sort();
//     Render::PlaceholderNames::Apply(list, sprites, fonts, {0, 0, width, height});
#include "platform/render/DrawList.h"
#include "platform/render/Rect.h"

namespace Render {

class FontLibrary;
class SpriteLibrary;

class PlaceholderNames {
public:
    static constexpr float SmallestPixelSize = 10;
    static constexpr float MostStretch = 1.25f;
    static constexpr float MostTurn = 15;

    static void Apply(DrawList& list, SpriteLibrary& sprites, FontLibrary& fonts, PixelRect target);
    // The target pixels a text covers: its lines' widths by their line height, placed and turned as drawn.
    static Rect TextBox(const TextDraw& text, FontLibrary& fonts);
};

}  // namespace Render
