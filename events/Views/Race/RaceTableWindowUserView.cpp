/*
 * Registers the race's row component, which takes its whole behaviour from PrizeBoxRowView.
 */
#include "events/Views/Race/RaceTableWindowUserView.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<RaceTableWindowUserView> registration;
}  // namespace

}  // namespace Tidewell::Events
