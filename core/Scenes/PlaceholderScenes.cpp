#include "core/Scenes/PlaceholderScenes.h"

#include <string>
#include <vector>

#include "core/Preloading/PreloadMainSceneCommand.h"
#include "core/Scenes/SceneSignalsKernel.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/inject/SceneContext.h"

namespace Tidewell {

namespace {

// Says in the log which scene a run reached.
class LogSceneStartCommand {
public:
    INJECT(LogSceneStartCommand(Inject::Container& container)) : _sceneName(container.Name()) {}
    void Execute() { Engine::Log::Info("Scene {0} started", _sceneName); }

private:
    std::string _sceneName;
};

void InstallPlaceholder(Inject::Container& container) {
    SceneSignalKernelInstaller::Install(container);
    container.BindSignal<SceneStartSignal>().ToCommand<LogSceneStartCommand>();
}

}  // namespace

// The lobby's issue registers its own builder under this name in place of this one.
void PlaceholderScenes::Register(Engine::SceneManager& scenes) {
    scenes.RegisterScene(PreloadMainSceneCommand::LobbySceneName, [](Engine::Scene& scene) {
        scene.CreateNode("SceneContext")
            .AddComponent<Inject::SceneContext>(std::vector<Inject::SceneContext::Installer>{InstallPlaceholder});
    });
}

}  // namespace Tidewell
