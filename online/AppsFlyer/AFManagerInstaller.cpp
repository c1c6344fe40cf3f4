/*
 * Creates a scene node and has the container bind a new AFManager component on it. That binding is
 * what can supply the AFManager reference in InitializeAppsflyerCommand's constructor.
 */
#include "online/AppsFlyer/AFManagerInstaller.h"

#include "online/AppsFlyer/AFManager.h"
#include "platform/engine/Scene.h"
#include "platform/inject/ProjectContext.h"

namespace Tidewell::EventLogger {

void AFManagerInstaller::Install(Inject::Container& container, Engine::Node& root,
                                 std::shared_ptr<Attribution::IAttributionSdk> sdk) {
    Engine::Node& node = root.GetScene().CreateNode("AFManager");
    Inject::BindNewComponentOn<AFManager>(container, node, std::move(sdk));
}

}  // namespace Tidewell::EventLogger
