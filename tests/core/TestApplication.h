#pragma once
// The whole application for a test: virtual time, a fresh data folder, the built assets; and a scene of the
// test's own entered alone, as the preloading scene would leave it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Startup/Application.h"
#include "core/Startup/PreloadingBootstrap.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/SceneContext.h"

namespace Tidewell::Testing {

inline std::unique_ptr<Application> MakeApplication(const std::filesystem::path& data,
                                                    Render::RenderTarget target = Render::RenderTarget::Offscreen) {
    ApplicationOptions options;
    options.DataFolder = data;
    options.AssetsFolder = TIDEWELL_ASSETS_DIR;
    options.Timing = Engine::TimingMode::Virtual;
    options.Target = target;
    return std::make_unique<Application>(options);
}

// A preloading scene that only starts the containers: no level synchronisation, no target scene, no overlay.
// For tests that enter scenes of their own.
inline void UseBarePreloadingScene(Application& app) {
    app.GetRuntime().Scenes().RegisterScene(Application::PreloadingScene, [](Engine::Scene& scene) {
        Engine::Node& root = scene.CreateNode("PreloadingScene");
        root.AddComponent<Inject::SceneContext>(std::vector<Inject::SceneContext::Installer>{}, false);
        root.AddComponent<PreloadingBootstrap>();
    });
}

// Starts the application, lets the project container come up, and replaces the preloading scene by `scene`
// (registered by the test beforehand).
inline void EnterAlone(Application& app, const std::string& scene) {
    UseBarePreloadingScene(app);
    app.Start();
    app.GetRuntime().RunFrames(4);
    app.GetRuntime().Scenes().UnloadScene(Application::PreloadingScene);
    app.Project().LoadScene(scene);
    app.GetRuntime().RunFrames(2);
}

// The container of a loaded scene whose first root holds its scene context.
inline Inject::Container& ContainerOf(Application& app, const std::string& scene) {
    return *app.GetRuntime().Scenes().GetScene(scene)->Root(0).GetComponent<Inject::SceneContext>()->GetContainer();
}

}  // namespace Tidewell::Testing
