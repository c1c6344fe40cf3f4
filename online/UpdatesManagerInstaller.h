#pragma once
#include "platform/inject/Container.h"

namespace Tidewell::MobileServices {

// The update check, one for the run.
struct UpdatesManagerInstaller {
    static void Install(Inject::Container& container);
};

}  // namespace Tidewell::MobileServices
