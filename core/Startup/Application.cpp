#include "core/Startup/Application.h"

#include <exception>
#include <stdexcept>
#include <string_view>

#include "core/Platform/NativeDialogManager.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Preloading/PreloadingScene.h"
#include "core/Scenes/TransitionScene.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Startup/PreloadingBootstrap.h"
#include "core/Startup/ProjectInstaller.h"
#include "editor/Scene/LevelEditorScene.h"
#include "level/Scene/GameScene.h"
#include "lobby/Scene/LobbyScene.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/InputFocus.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/SceneContext.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell {

const char* ApplicationVersion();

Application::Application(const ApplicationOptions& options) : _runtime(options.Timing), _tweens(_runtime) {
    auto folders = Engine::Folders::Open(Engine::Folders::ChooseDataFolder(options.DataFolder), options.AssetsFolder);
    if (!folders) throw std::runtime_error(folders.Error());
    _folders.emplace(folders.Value());
    _resources = std::make_shared<Engine::Resources>(_folders->Assets());
    _preferences =
        std::make_shared<Engine::PreferenceStore>(_folders->Data() / Engine::PreferenceStore::DefaultFileName);
    _preferences->WriteAtFrameEnds(_runtime);
    _device = std::make_shared<Engine::Device>(_folders->Data(), ApplicationVersion(), options.Identifier);
    _remoteSettings = std::make_shared<Engine::RemoteSettings>();
    Render::GraphicsSettings graphics;
    graphics.renderer.target = options.Target;
    graphics.assetsFolder = _folders->Assets();
    _graphics = std::make_unique<Render::Graphics>(_runtime, graphics);
    _gui = std::make_unique<Gui::GuiLayer>(_runtime, *_graphics);
    // After the video start, so the two never start SDL subsystems at once.
    _audio = Sound::AudioDevice::OpenInBackground(_runtime, options.Target != Render::RenderTarget::Window);
    _events = std::make_unique<UI::EventSystem>(_runtime, _graphics->GetInput());
    _facebook = std::make_shared<Social::LocalFacebookSdk>();
    _store = std::make_shared<IAP::LocalStore>(_folders->Data(), options.Identifier);
    _dialogs = std::make_shared<Dialogs::LocalDialogs>(Dialogs::LocalDialogs::OutcomeFromEnvironment());
    _opener = std::make_shared<Dialogs::UrlOpener>();
    NativeDialogManager::UseDialogs(_dialogs);
    _pump = _runtime.AddPump([this] {
        _http.Pump();
        _facebook->Pump();
        _store->Pump();
        Sound::InputFocus::Set(_graphics->GetInput().HasFocus());
    });

    _project = std::make_unique<Inject::ProjectContext>([this](Inject::Container& container, Engine::Node& root) {
        container.BindInstance(_resources);
        container.BindInstance(_preferences);
        container.BindInstance(_device);
        container.BindInstance(_remoteSettings);
        container.BindInstance(std::make_shared<Engine::Folders>(*_folders));
        container.BindInstance(Inject::Unowned(_http));
        container.BindInstanceAs<Social::IFacebookSdk>(_facebook);
        container.BindInstanceAs<IAP::IPurchasingService>(_store);
        container.BindInstance(_opener);
        container.BindInstance(Inject::Unowned(*_layouts));  // one loader for every scene's layouts
        ProjectInstaller::InstallBindings(container, root);
    });

    _layouts = std::make_unique<UI::LayoutLoader>(_folders->Assets(), _components);
    TransitionScene::Register(_runtime.Scenes(), *_layouts);
    Tidewell::PreloadingScene::Register(_runtime.Scenes(), *_layouts);
    Meta::LobbyScene::Register(_runtime.Scenes(), *_layouts);
    Game::GameScene::Register(_runtime.Scenes(), *_layouts);
    LevelEditor::LevelEditorScene::Register(_runtime.Scenes());
}

Application::~Application() {
    if (_runtime.QuitRequested()) SaveProfileAtQuit();
    // Containers end before the services they hold on to, and those before the engine.
    _project.reset();
    _audio.reset();
    // The driver closes on the audio thread, and that thread is joined before the video stops: SDL starts and
    // stops its subsystems without a guard across threads.
    Sound::AudioDevice::Shutdown();
    _pump.Disconnect();
    NativeDialogManager::UseDialogs(nullptr);
    _events.reset();
    _gui.reset();
    _graphics.reset();
}

void Application::SaveProfileAtQuit() {
    // Not every change of the profile is saved when it is made (the coins of a battle wait for its result, the
    // usage count for the next save): a clean quit saves what it holds, as long as a profile was loaded. A start
    // that failed leaves the stored one as it is.
    Inject::Container* project = _project ? _project->GetContainer() : nullptr;
    if (project == nullptr || Failed()) return;
    try {
        if (project->Resolve<PlayerProfileLoadedSignal>()->WasFired())
            project->Resolve<SavePlayerProfileSignal>()->Fire();
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to save user state: {0}", e.what());
    }
}

bool Application::SaveScreenshot(const std::filesystem::path& file) {
    auto status = _graphics->System().SaveScreenshot(file);
    if (!status) {
        Engine::Log::Error("Unable to save the screenshot {0}: {1}", file.string(), status.Error());
        return false;
    }
    Engine::Log::Info("Screenshot saved to {0}", file.string());
    return true;
}

void Application::Start() { _runtime.Scenes().LoadSceneAdditive(PreloadingScene); }

static_assert(std::string_view(Application::PreloadingScene) == PreloadingScene::Name);

bool Application::Failed() const { return PreloadingBootstrap::StartupFailed(); }

}  // namespace Tidewell
