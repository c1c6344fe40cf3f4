/*
 * Registers DynamicTooltip with the UI component registry during static initialisation.
 */
#include "core/Widgets/DynamicTooltip.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<DynamicTooltip> registration;
}  // namespace

}  // namespace Tidewell
