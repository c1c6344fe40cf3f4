#pragma once
// A scene "Lobby" as a game scene has it, the whole application around it on virtual time: an interface
// canvas over a light floor, the window manager and the spinner from their layouts, and the window factory
// bound by WindowsInstaller. Subclasses may put stand-ins under the game's
// window names, add the pause signal, or draw the frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestApplication.h"
#include "core/Localization/LocalizationService.h"
#include "core/Startup/Application.h"
#include "core/Views/ViewState.h"
#include "core/Windows/Window.h"
#include "core/Windows/WindowSignals.h"
#include "core/Windows/WindowsInstaller.h"
#include "core/Windows/WindowsManagerView.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inject/SceneContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {

class WindowSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        RegisterStandIns(registry);
        loader = std::make_unique<UI::LayoutLoader>(TIDEWELL_CONFIG_DIR, registry);
        app = MakeApplication(data, drawn ? Render::RenderTarget::Offscreen : Render::RenderTarget::Null);
        _events = &app->Events();
        app->GetRuntime().Scenes().RegisterScene("Lobby", [this](Engine::Scene& scene) { BuildScene(scene); });
        EnterAlone(*app, "Lobby");
    }

    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        _events = nullptr;
        app.reset();
        Localization::LocalizationService::ResetState();
        Engine::Log::SetConsole(true);
    }

    // Runs before the loader is made.
    virtual void RegisterStandIns(UI::ComponentRegistry& types) { (void)types; }
    // More bindings of the scene's container, after the windows'.
    virtual void InstallScene(Inject::Container& container, Engine::Scene& scene) {
        (void)container;
        (void)scene;
    }

    Inject::Container& Scene() { return ContainerOf(*app, "Lobby"); }
    WindowsManagerView& Manager() {
        return *app->GetRuntime().Scenes().Find("/UI/WindowsManager")->GetComponent<WindowsManagerView>();
    }
    Engine::Node& Backdrop() { return *app->GetRuntime().Scenes().Find("/UI/WindowsManager/Backdrop"); }
    ViewState& State() { return *Scene().Resolve<ViewState>(); }

    template <class T>
    void Push(std::shared_ptr<WindowOptions> options = WindowOptions::Empty()) {
        Scene().Resolve<PushWindowSignal>()->Fire(WindowType<T>(), std::move(options));
    }
    template <class T>
    void Pop() {
        Scene().Resolve<PopWindowSignal>()->Fire(WindowType<T>());
    }
    void PopTop() { Scene().Resolve<PopWindowSignal>()->Fire(WindowTypeKey{}); }

    // Presses an element the way a finger would: the press lands on whatever is on top there.
    void Click(const std::string& path) {
        ASSERT_TRUE(_events->Click(path));
        app->GetRuntime().RunFrames(1);
    }
    // Long enough for any show or hide to finish.
    void Settle() { app->GetRuntime().RunFor(0.6); }

    bool withPauseSignal = false;
    bool drawn = false;  // frames are drawn only for the screenshots
    UI::ComponentRegistry registry;
    std::unique_ptr<UI::LayoutLoader> loader;
    std::unique_ptr<Application> app;
    TestKit::TempFolder data{"window-scene"};

private:
    void BuildScene(Engine::Scene& scene) {
        std::vector<Inject::SceneContext::Installer> installers{[this, &scene](Inject::Container& container) {
            WindowsInstaller::InstallBindings(container, scene, *loader);
            if (withPauseSignal) container.DeclareSignal<SetPauseStateSignal>();
            InstallScene(container, scene);
        }};
        scene.CreateNode("Context").AddComponent<Inject::SceneContext>(installers);
        Engine::Node& ui = scene.CreateNode("UI");
        UI::RectTransform::Ensure(ui);
        ui.AddComponent<UI::Canvas>();
        ui.AddComponent<UI::CanvasScaler>().SetUiScaleMode(UI::ScaleMode::ScaleWithScreenSize);
        ui.AddComponent<UI::GraphicRaycaster>();
        // A light floor for the backdrop to darken.
        UI::RectTransform& floor = UI::RectTransform::CreateChild(ui, "Background");
        floor.SetAnchors({0, 0}, {1, 1});
        floor.SetSizeDelta({0, 0});
        floor.GetNode().AddComponent<UI::Image>().SetColor(Render::Color::FromBytes(200, 210, 220));
        for (const char* layout : {"Layouts/Windows/WindowsManager", "Layouts/Windows/Spinner"}) {
            UI::LayoutResult made = loader->Instantiate(layout, ui);
            ASSERT_TRUE(made) << made.Error();
        }
    }

    UI::EventSystem* _events = nullptr;
};

}  // namespace Tidewell::Testing
