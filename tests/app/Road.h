#pragma once
// The whole program in-process, played as a player would: virtual time, drawn off screen, input at an
// element's centre by path. Knows which scene last appeared and which window the current scene shows, so a
// road through the scenes reads step by step. No test framework: the start-up benchmark prepares its
// profile with it too.
//     Testing::Road road(folder);
//     road.Start();
//     road.RunUntilWindow("CompleteLevelWindow", 600);
//     road.Press("/UI/WindowsManager/CompleteLevelWindow/Content/SubmitButton");
//     road.RunUntilAppeared("Lobby", 10);
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Startup/Application.h"
#include "core/Windows/BaseWindow.h"
#include "core/Windows/WindowsManagerView.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/Container.h"
#include "platform/inject/SceneContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/Vector2.h"

namespace Tidewell::Testing {

class Road {
public:
    // Every scene keeps its window stack here.
    static constexpr const char* WindowsManager = "/UI/WindowsManager";
    // A window's show animation is over well within this.
    static constexpr double ShowSeconds = 1;

    // `assets`: the built assets, or a changed copy of them (other settings, other files); `target`: off screen,
    // or a real window (a display must be there).
    explicit Road(const std::filesystem::path& data, const std::filesystem::path& assets = TIDEWELL_ASSETS_DIR,
                  Render::RenderTarget target = Render::RenderTarget::Offscreen) {
        ApplicationOptions options;
        options.DataFolder = data;
        options.AssetsFolder = assets;
        options.Timing = Engine::TimingMode::Virtual;
        options.Target = target;
        _app = std::make_unique<Application>(options);
    }
    ~Road() {
        _appear.Disconnect();
        _app.reset();
    }
    Road(const Road&) = delete;
    Road& operator=(const Road&) = delete;

    Application& App() { return *_app; }
    Engine::Runtime& Runtime() { return _app->GetRuntime(); }
    Inject::Container& Project() { return *_app->Project().GetContainer(); }
    Player& Profile() { return *Project().Resolve<Player>(); }
    // The container of a loaded scene; null when it is not loaded.
    Inject::Container* SceneContainer(const std::string& scene) {
        Engine::Scene* loaded = Runtime().Scenes().GetScene(scene);
        Engine::Node* root = loaded != nullptr ? loaded->FindRoot("SceneContext") : nullptr;
        auto* context = root != nullptr ? root->GetComponent<Inject::SceneContext>() : nullptr;
        return context != nullptr ? context->GetContainer() : nullptr;
    }

    // Loads the preloading scene and runs until the project container is up; false when it did not come.
    bool Start() {
        _app->Start();
        const bool up = RunUntil([this] { return _app->Project().GetContainer() != nullptr; }, 5);
        if (up)
            _appear = Project().Resolve<SceneAppearSignal>()->Subscribe([this] {
                Engine::Scene* active = Runtime().Scenes().ActiveScene();
                _appeared.push_back(active != nullptr ? active->Name() : std::string());
            });
        return up && !_app->Failed();
    }

    // Steps frames until `done`, for at most `seconds` of virtual time; true when it came.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double frames = std::ceil(seconds / Runtime().GetClock().FrameInterval());
        return Runtime().RunUntil(done, static_cast<std::int64_t>(frames));
    }
    void Run(double seconds) { Runtime().RunFor(seconds); }

    // The scenes that came on screen, in order, and the one shown now.
    const std::vector<std::string>& Appeared() const { return _appeared; }
    bool Shows(const std::string& scene) const { return !_appeared.empty() && _appeared.back() == scene; }
    bool Loaded(const std::string& scene) { return Runtime().Scenes().GetScene(scene) != nullptr; }
    // Until `scene` has appeared: it is alone and takes input.
    bool RunUntilAppeared(const std::string& scene, double seconds) {
        return RunUntil([&] { return Shows(scene); }, seconds);
    }

    // The window the current scene shows or is showing; null when none.
    BaseWindow* ActiveWindow() {
        Engine::Node* node = Runtime().Scenes().Find(WindowsManager);
        auto* manager = node != nullptr ? node->GetComponent<WindowsManagerView>() : nullptr;
        return manager != nullptr ? manager->ActiveWindow() : nullptr;
    }
    bool WindowShown(const std::string& name) {
        BaseWindow* window = ActiveWindow();
        return window != nullptr && window->GetNode().Name() == name;
    }
    // Until the window of that layout name is the one shown, then past its show animation.
    bool RunUntilWindow(const std::string& name, double seconds) {
        if (!RunUntil([&] { return WindowShown(name); }, seconds)) return false;
        Run(ShowSeconds);
        return WindowShown(name);
    }

    // A click at the element's centre, then a frame; false (logged) when there is no such element.
    bool Press(const std::string& path) {
        if (!_app->Events().Click(path)) return false;
        Runtime().Step();
        return true;
    }
    // Where an element's centre is on screen.
    std::optional<Render::Vector2> PointOf(const std::string& path) { return _app->Events().ScreenPointOf(path); }

    bool SaveFrame(const std::filesystem::path& file) { return _app->SaveScreenshot(file); }

private:
    std::unique_ptr<Application> _app;
    Engine::Connection _appear;
    std::vector<std::string> _appeared;
};

}  // namespace Tidewell::Testing
