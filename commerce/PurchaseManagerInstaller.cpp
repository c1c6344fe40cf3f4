/*
 * Registers the fulfillment under its interface, because the manager's constructor asks for
 * IPurchaseFulfillment; the manager is registered as its own type.
 */
#include "commerce/PurchaseManagerInstaller.h"

#include "commerce/IPurchaseFulfillment.h"
#include "commerce/PurchaseFulfillment.h"
#include "commerce/PurchaseManager.h"

namespace Tidewell::Purchasing {

void PurchaseManagerInstaller::Install(Inject::Container& container) {
    container.Bind<IPurchaseFulfillment, PurchaseFulfillment>();
    container.Bind<PurchaseManager>();
}

}  // namespace Tidewell::Purchasing
