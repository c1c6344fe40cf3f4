/*
 * Registers the table component during static initialisation; its behaviour is in the header and
 * RankedTable.
 */
#include "events/Views/StarTournament/StarTournamentTable.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentTable> registration;
}  // namespace

}  // namespace Tidewell::Events
