/*
 * Registers the avatar cell as a UI component during static initialization.
 */
#include "level/Hud/AvatarsCell.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<AvatarsCell> registration;
}  // namespace

}  // namespace Tidewell::Game
