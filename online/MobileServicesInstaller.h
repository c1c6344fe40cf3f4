#pragma once
#include "platform/inject/Container.h"

namespace Tidewell::MobileServices {

// The backend client, one for the run.
struct MobileServicesInstaller {
    static void Install(Inject::Container& container);
};

}  // namespace Tidewell::MobileServices
