/*
 * Registers TMPTextTooltip as a UI component of its own, without adding behaviour.
 */
#include "core/Widgets/Tooltips/TMPTextTooltip.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<TMPTextTooltip> registration;
}  // namespace

}  // namespace Tidewell
