#pragma once
// The whole application for a test: virtual time, a fresh data folder, the built assets; and a scene of the
// test's own entered alone, as the preloading scene would leave it.
#include <filesystem>
#include <memory>
#include <string>

#include "core/Startup/Application.h"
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

// Starts the application, lets the project container come up, and replaces the preloading scene by `scene`
// (registered by the test beforehand).
inline void EnterAlone(Application& app, const std::string& scene) {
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
