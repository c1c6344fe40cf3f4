#pragma once
// Binds the offers manager under its interface, one instance of the project container.
#include "platform/inject/Container.h"

namespace Tidewell::Offers {

struct OffersManagerInstaller {
    static void Install(Inject::Container& container);
};

}  // namespace Tidewell::Offers
