/*
 * Registers the goal slot's component type during static initialisation; there is no other logic.
 */
#include "game_ui/LaunchLevelWindowTaskView.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<LaunchLevelWindowTaskView> registration;
}  // namespace

}  // namespace Tidewell::Game
