/*
 * Registers the rules window for use from layouts; its behaviour is all inherited from InfoWindow.
 */
#include "events/Views/ScoreTournament/ScoreTournamentInfoWindow.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<ScoreTournamentInfoWindow> registration;
}  // namespace

}  // namespace Tidewell::Events
