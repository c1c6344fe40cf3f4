/*
 * Registers the BrowserEvents component during static initialisation, through a namespace-scope
 * object.
 */
#include "level/BrowserEvents.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BrowserEvents> registration;
}  // namespace

}  // namespace Tidewell::Game
