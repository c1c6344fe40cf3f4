/*
 * Creates a scene node and has the container bind the callback receiver on it.
 */
#include "online/AppsFlyer/AppsFlyerInstaller.h"

#include "online/AppsFlyer/AppsFlyerTrackerCallbacks.h"
#include "platform/engine/Scene.h"
#include "platform/inject/ProjectContext.h"

namespace Tidewell::EventLogger {

void AppsFlyerInstaller::Install(Inject::Container& container, Engine::Node& root,
                                 std::shared_ptr<LinkOpener> linkOpener) {
    // The node takes its name from the receiver's own constant, so the name the service addresses
    // is written in one place.
    Engine::Node& node = root.GetScene().CreateNode(AppsFlyerTrackerCallbacks::ObjectName);
    Inject::BindNewComponentOn<AppsFlyerTrackerCallbacks>(container, node, std::move(linkOpener));
}

}  // namespace Tidewell::EventLogger
