/*
 * Binds UpdatesManager in the container, so that other classes can have it injected.
 */
#include "online/UpdatesManagerInstaller.h"

#include "online/UpdatesManager.h"

namespace Tidewell::MobileServices {

void UpdatesManagerInstaller::Install(Inject::Container& container) { container.Bind<UpdatesManager>(); }

}  // namespace Tidewell::MobileServices
