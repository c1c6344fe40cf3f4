#pragma once
// Makes the tooltips, small widgets, scroll-list parts and screen-fitting components usable in layout data,
// under their class names ("TextTooltip", "ThrottledButton", "CameraCanvasScaler", ...). The game and the
// layout-files test call it. Recycling lists are templates: each concrete list and cell registers itself.
namespace UI {
class ComponentRegistry;
}

namespace Tidewell {

void RegisterWidgetComponents(UI::ComponentRegistry& registry);

}  // namespace Tidewell
