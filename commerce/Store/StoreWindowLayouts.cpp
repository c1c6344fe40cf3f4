/*
 * Keeps the paths in a function-local static, built on the first call, so the returned reference
 * stays valid between calls.
 */
#include "commerce/Store/StoreWindowLayouts.h"

namespace Tidewell::Purchasing {

const std::vector<std::string>& StoreWindowLayouts::List() {
    static const std::vector<std::string> layouts{"Layouts/Windows/GameStoreWindow",
                                                  "Layouts/Windows/HealthStoreWindow"};
    return layouts;
}

}  // namespace Tidewell::Purchasing
