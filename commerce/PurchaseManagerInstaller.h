#pragma once
// Binds the purchase manager and the fulfillment it grants through, each one instance of the project
// container.
#include "platform/inject/Container.h"

namespace Tidewell::Purchasing {

struct PurchaseManagerInstaller {
    static void Install(Inject::Container& container);
};

}  // namespace Tidewell::Purchasing
