#pragma once
// Binds the purchase manager as one instance of the project container.
#include "platform/inject/Container.h"

namespace Tidewell::Purchasing {

struct PurchaseManagerInstaller {
    static void Install(Inject::Container& container);
};

}  // namespace Tidewell::Purchasing
