/*
 * Registers the settings component and finds a view's template by class name.
 */
#include "level/Scene/BoardViewsSettings.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BoardViewsSettings> registration;
}  // namespace

const BoardViewTemplate* BoardViewsSettings::Find(std::string_view view) const {
    // The first match wins if the data repeats a view.
    for (const BoardViewTemplate& each : _views)
        if (each.View == view) return &each;
    return nullptr;
}

}  // namespace Tidewell::Game
