/*
 * Awake measures the render target, gets one factor from ScaleFor and writes it to the items that
 * resolve to a node. Nothing runs after that, so a later change of screen shape leaves the scales
 * as they are.
 */
#include "core/Widgets/Screen/BackGroundItemsScale.h"

#include "platform/engine/Node.h"
#include "platform/render/Camera.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<BackGroundItemsScale> registration;
}  // namespace

// The ranges are half open, so exactly 16:9 takes the first branch with t = 0. Midway between 4:3
// and 16:9 (aspect 1.556) t is 0.5, and scales of 1 and 1.2 give 1.1.
float BackGroundItemsScale::ScaleFor(float aspect, float scale19x9, float scale16x9, float scale4x3) {
    if (aspect >= Ratio16x9 && aspect < Ratio19x9) {
        const float t = (aspect - Ratio16x9) / (Ratio19x9 - Ratio16x9);
        return scale16x9 + t * (scale19x9 - scale16x9);
    }
    if (aspect >= Ratio4x3 && aspect < Ratio16x9) {
        const float t = (aspect - Ratio4x3) / (Ratio16x9 - Ratio4x3);
        return scale4x3 + t * (scale16x9 - scale4x3);
    }
    if (aspect < Ratio4x3) return scale4x3;
    return scale19x9;
}

void BackGroundItemsScale::Awake() {
    const int width = Render::Camera::TargetWidth();
    const int height = Render::Camera::TargetHeight();
    if (height <= 0) return;
    const float scale =
        ScaleFor(static_cast<float>(width) / static_cast<float>(height), _scale19x9, _scale16x9, _scale4x3);
    for (auto& item : _scalingItems) {
        if (Engine::Node* node = item.Get()) node->SetLocalScale({scale, scale, 0});
    }
}

}  // namespace Tidewell
