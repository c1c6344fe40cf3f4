/*
 * Ties OffersManager to IOffersManager in the container it is given, so users such as
 * TryAddOfferCommand depend on the interface alone.
 */
#include "commerce/Offers/OffersManagerInstaller.h"

#include "commerce/Offers/OffersManager.h"

namespace Tidewell::Offers {

void OffersManagerInstaller::Install(Inject::Container& container) {
    container.BindInterfacesTo<OffersManager, IOffersManager>();
}

}  // namespace Tidewell::Offers
