/*
 * Adds the hub's mediator to the component registry at static initialization.
 */
#include "lobby/Hub/HubViewMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<HubViewMediator> registration;
}  // namespace

}  // namespace Tidewell::Meta
