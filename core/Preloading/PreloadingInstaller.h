#pragma once
// The preloading scene's container: the scene kernel, the level synchronisation on the scene's start, and
// the load of the first playable scene once it is over.
#include "platform/inject/Container.h"

namespace Tidewell {

struct PreloadingInstaller {
    static void InstallBindings(Inject::Container& container);
};

}  // namespace Tidewell
