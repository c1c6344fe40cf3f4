#include "core/Scenes/LogSceneAppearCommand.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Tidewell {

void LogSceneAppearCommand::Execute() {
    // The signal fires once the scene is the only one loaded: the active scene is the one that appeared.
    Engine::Scene* active = Engine::Runtime::Current()->Scenes().ActiveScene();
    Engine::Log::Info("Scene {0} appeared", active != nullptr ? active->Name() : std::string("(none)"));
}

}  // namespace Tidewell
