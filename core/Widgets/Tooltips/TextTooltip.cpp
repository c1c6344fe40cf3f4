/*
 * Registers TextTooltip as a UI component through a constant at namespace scope.
 */
#include "core/Widgets/Tooltips/TextTooltip.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<TextTooltip> registration;
}  // namespace

}  // namespace Tidewell
