/*
 * Registers the information panel's mediator as a UI component during static initialization.
 */
#include "level/Hud/InfoPanelMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<InfoPanelMediator> registration;
}  // namespace

}  // namespace Tidewell::Game
