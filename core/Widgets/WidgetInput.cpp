/*
 * Chooses the source of pointer input afresh at each call, asking the event system first and the
 * graphics second.
 */
#include "core/Widgets/WidgetInput.h"

#include "platform/render/Graphics.h"
#include "platform/render/Input.h"
#include "platform/ui/EventSystem.h"

namespace Tidewell {

const Render::Input* CurrentPointerInput() {
    if (auto* events = UI::EventSystem::Current()) return &events->GetInput();
    if (auto* graphics = Render::Graphics::Current()) return &graphics->GetInput();
    return nullptr;
}

}  // namespace Tidewell
