/*
 * Binds the clock's implementation so that consumers depend on its interface alone.
 */
#include "online/RealTimeInstaller.h"

#include "online/RealTime.h"

namespace Tidewell {

void RealTimeInstaller::Install(Inject::Container& container) { container.BindInterfacesTo<RealTime, IRealTime>(); }

}  // namespace Tidewell
