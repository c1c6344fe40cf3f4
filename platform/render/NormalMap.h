#pragma once
// Normal maps drawn in code, for the distortions of effects that ship no art: red and green are the
// texel's slope (128 flat, 255 and 1 the steepest either way; green up), blue 255, alpha 255 inside the
// picture's circle and 0 (flat) outside it.
//     auto ring = Render::NormalMap::Ring(128, 0.6f, 1.0f);
#include "platform/render/Texture.h"

#include <memory>

namespace Render {

class NormalMap {
public:
    // A square of `size` texels holding a ring between the radii `inner` and `outer` (fractions of the half
    // size, 0..1): its slope points away from the centre, steepest midway across the ring and flat at its
    // edges and everywhere else. Filtered linearly.
    static std::shared_ptr<Texture> Ring(int size, float inner, float outer);
};

}  // namespace Render
