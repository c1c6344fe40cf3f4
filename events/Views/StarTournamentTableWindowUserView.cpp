/*
 * Registers the row view with the UI component registry through the construction of a static
 * object.
 */
#include "events/Views/StarTournamentTableWindowUserView.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentTableWindowUserView> registration;
}  // namespace

}  // namespace Tidewell::Events
