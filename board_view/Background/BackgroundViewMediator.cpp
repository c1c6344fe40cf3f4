/*
 * Registers the mediator with the component registry through a static object, before any view
 * needs it.
 */
#include "board_view/Background/BackgroundViewMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BackgroundViewMediator> registration;
}  // namespace

}  // namespace Tidewell::Game
