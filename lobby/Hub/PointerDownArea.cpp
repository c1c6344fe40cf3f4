/*
 * Registers PointerDownArea with the UI component registry while static objects are initialised.
 */
#include "lobby/Hub/PointerDownArea.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<PointerDownArea> registration;
}  // namespace

}  // namespace Tidewell::Meta
