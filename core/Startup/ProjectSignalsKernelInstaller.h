#pragma once
#include "platform/engine/Node.h"
#include "platform/inject/Container.h"

namespace Tidewell {

// The project signal kernel (started last), its behaviour on the root object, and the kernel's signals.
struct ProjectSignalsKernelInstaller {
    static void Install(Inject::Container& container, Engine::Node& root);
};

}  // namespace Tidewell
