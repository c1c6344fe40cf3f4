/*
 * Registers DynamicTooltip as a UI component through a constant built at namespace scope.
 */
#include "core/Widgets/Tooltips/DynamicTooltip.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<DynamicTooltip> registration;
}  // namespace

}  // namespace Tidewell
