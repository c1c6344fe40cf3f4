#pragma once
#include <memory>

#include "platform/attribution/IAttributionSdk.h"
#include "platform/engine/Node.h"
#include "platform/inject/Container.h"

namespace Tidewell::EventLogger {

// AFManager as a component of a new object "AFManager" beside the project's root, made at once so that it
// lives for the whole run.
struct AFManagerInstaller {
    static void Install(Inject::Container& container, Engine::Node& root,
                        std::shared_ptr<Attribution::IAttributionSdk> sdk);
};

}  // namespace Tidewell::EventLogger
