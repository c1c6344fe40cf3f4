/*
 * Carries only a file-scope registration object, since the view's methods are inline.
 */
#include "core/Windows/SpinnerView.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<SpinnerView> registration;
}  // namespace

}  // namespace Tidewell
