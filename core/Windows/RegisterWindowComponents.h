#pragma once
// Makes the window stack's views, the common windows and the spinner usable in layout data, under their
// class names ("WindowsManagerView", "AlertWindow", ...). The game and the layout-files test call it.
namespace UI {
class ComponentRegistry;
}

namespace Tidewell {

void RegisterWindowComponents(UI::ComponentRegistry& registry);

}  // namespace Tidewell
