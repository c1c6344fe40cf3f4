#include "commerce/PurchaseManagerInstaller.h"

#include "commerce/PurchaseManager.h"

namespace Tidewell::Purchasing {

void PurchaseManagerInstaller::Install(Inject::Container& container) { container.Bind<PurchaseManager>(); }

}  // namespace Tidewell::Purchasing
