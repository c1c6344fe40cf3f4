/*
 * Registers the row component during static initialisation; its behaviour is inherited from
 * PrizeBoxRowView.
 */
#include "events/Views/StarTournament/StarTournamentTableWindowUserView.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentTableWindowUserView> registration;
}  // namespace

}  // namespace Tidewell::Events
