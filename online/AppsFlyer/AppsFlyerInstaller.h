#pragma once
#include <memory>

#include "core/Platform/LinkOpener.h"
#include "platform/engine/Node.h"
#include "platform/inject/Container.h"

namespace Tidewell::EventLogger {

// AppsFlyerTrackerCallbacks as a component of a new object "AppsFlyerTrackerCallbacks" beside the given root,
// made at once, so the attribution service can address it by name. The project installs AFManager instead.
struct AppsFlyerInstaller {
    static void Install(Inject::Container& container, Engine::Node& root, std::shared_ptr<LinkOpener> linkOpener);
};

}  // namespace Tidewell::EventLogger
