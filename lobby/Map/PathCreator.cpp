/*
 * Defines PathCreator's registration with the component registry; its methods are inline in the
 * header.
 */
#include "lobby/Map/PathCreator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<PathCreator> registration;
}  // namespace

}  // namespace Tidewell::Meta
