/*
 * Makes the backend client available both as itself and as the user role source.
 */
#include "online/MobileServicesInstaller.h"

#include "online/Server.h"

namespace Tidewell::MobileServices {

void MobileServicesInstaller::Install(Inject::Container& container) {
    container.BindInterfacesAndSelfTo<Server, IUserRoleSource>();
}

}  // namespace Tidewell::MobileServices
