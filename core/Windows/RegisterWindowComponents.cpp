/*
 * Fills the given registry with name and class pairs in one pass, so that component type strings
 * in layout data can be resolved to these classes.
 */
#include "core/Windows/RegisterWindowComponents.h"

#include "core/Windows/AlertWindow.h"
#include "core/Windows/BaseWindow.h"
#include "core/Windows/ConfirmWindow.h"
#include "core/Windows/InfoWindow.h"
#include "core/Windows/LostConnectionWindow.h"
#include "core/Windows/SpinnerView.h"
#include "core/Windows/SpinnerViewMediator.h"
#include "core/Windows/Window.h"
#include "core/Windows/WindowsManagerView.h"
#include "core/Windows/WindowsManagerViewMediator.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

void RegisterWindowComponents(UI::ComponentRegistry& registry) {
    // The names are written out as strings, so renaming a class leaves its layout name as it was.
    // WindowFactory passes over component names its loader's registry cannot find, and refuses a
    // layout without a match.
    registry.Register<WindowsManagerView>("WindowsManagerView");
    registry.Register<WindowsManagerViewMediator>("WindowsManagerViewMediator");
    registry.Register<BaseWindow>("BaseWindow");
    registry.Register<Window>("Window");
    registry.Register<InfoWindow>("InfoWindow");
    registry.Register<AlertWindow>("AlertWindow");
    registry.Register<ConfirmWindow>("ConfirmWindow");
    registry.Register<LostConnectionWindow>("LostConnectionWindow");
    registry.Register<SpinnerView>("SpinnerView");
    registry.Register<SpinnerViewMediator>("SpinnerViewMediator");
}

}  // namespace Tidewell
