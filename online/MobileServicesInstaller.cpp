#include "online/MobileServicesInstaller.h"

#include "online/Server.h"

namespace Tidewell::MobileServices {

void MobileServicesInstaller::Install(Inject::Container& container) { container.Bind<Server>(); }

}  // namespace Tidewell::MobileServices
