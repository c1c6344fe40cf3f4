/*
 * Creates a node named after the bridge, puts the bridge on it and binds one manager over it; the
 * bridge comes first because the manager's constructor registers itself there.
 */
#include "core/Social/SocialAPIManagerInstaller.h"

#include "core/Social/SocialAPIJSBridge.h"
#include "core/Social/SocialAPIManager.h"
#include "platform/engine/Scene.h"
#include "platform/inject/ProjectContext.h"

namespace Tidewell {

void SocialAPIManagerInstaller::Install(Inject::Container& container, Engine::Node& root, const std::string& deviceId) {
    Engine::Node& node = root.GetScene().CreateNode(SocialAPIJSBridge::ObjectName);
    SocialAPIJSBridge& bridge = Inject::BindNewComponentOn<SocialAPIJSBridge>(container, node, deviceId);
    container.BindInstance(std::make_shared<SocialAPIManager>(bridge));
}

}  // namespace Tidewell
