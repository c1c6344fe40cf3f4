#pragma once
// For web and social-network builds: the bridge on a new object named "SocialAPIJSBridge" and the manager
// over it as a single instance. The phone composition does not run it.
#include "platform/engine/Node.h"
#include "platform/inject/Container.h"

namespace Tidewell {

class SocialAPIManagerInstaller {
public:
    // The bridge's object goes into `root`'s scene.
    static void Install(Inject::Container& container, Engine::Node& root, const std::string& deviceId);
};

}  // namespace Tidewell
