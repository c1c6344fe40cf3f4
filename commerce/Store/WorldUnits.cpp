/*
 * Picks the scale from the canvas the node is under: an overlay 1920 pixels high gives 192,
 * another render mode or no canvas gives 1.
 */
#include "commerce/Store/WorldUnits.h"

#include "commerce/Fly/FlyPath.h"
#include "platform/engine/Node.h"
#include "platform/ui/Canvas.h"

namespace Tidewell::Purchasing::WorldUnits {

float UnitAt(const Engine::Node& node) {
    const UI::Canvas* canvas = node.GetComponentInParent<UI::Canvas>(true);
    const bool overlay = canvas != nullptr && canvas->GetRenderMode() == UI::RenderMode::ScreenSpaceOverlay;
    return overlay ? FlyPath::ScreenHeight() / 10 : 1;
}

}  // namespace Tidewell::Purchasing::WorldUnits
