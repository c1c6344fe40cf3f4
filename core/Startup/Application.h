#pragma once
// The whole program in one object: the engine, the platform services, the project context and the
// preloading scene that starts everything. The entry point and the tests build it the same way.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/dialogs/LocalDialogs.h"
#include "platform/dialogs/UrlOpener.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Device.h"
#include "platform/engine/Folders.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/RemoteSettings.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/imgui/GuiLayer.h"
#include "platform/inject/ProjectContext.h"
#include "platform/net/HttpClient.h"
#include "platform/purchasing/LocalStore.h"
#include "platform/render/Graphics.h"
#include "platform/social/LocalFacebookSdk.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutLoader.h"

namespace Sound {
class AudioDevice;
}

namespace Tidewell {

struct ApplicationOptions {
    std::filesystem::path DataFolder;    // empty: the platform's user data folder
    std::filesystem::path AssetsFolder;  // the shipped config/ folder
    Engine::TimingMode Timing = Engine::TimingMode::Real;
    // A window where there is a display (else off-screen), off-screen for headless runs, or nothing drawn.
    Render::RenderTarget Target = Render::RenderTarget::Offscreen;
    std::string Identifier = "com.tidewell.game";
};

class Application {
public:
    static constexpr const char* PreloadingScene = "Preloading";  // PreloadingScene::Name

    // Opens the folders and the preference store; throws std::runtime_error when the data folder cannot be
    // made or the assets folder is missing.
    explicit Application(const ApplicationOptions& options);
    // After a quit asked of the runtime (a quit signal, the window closed) the loaded profile is saved first.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Loads the preloading scene; the project container follows three frames later.
    void Start();
    bool Failed() const;

    Engine::Runtime& GetRuntime() { return _runtime; }
    Inject::ProjectContext& Project() { return *_project; }
    Engine::PreferenceStore& Preferences() { return *_preferences; }
    // Facts of the device (tests force the reachability) and the engine's remote settings.
    Engine::Device& GetDevice() { return *_device; }
    Engine::RemoteSettings& RemoteSettings() { return *_remoteSettings; }
    Net::HttpClient& Http() { return _http; }
    // The desktop's login kit, dialogs and address opener (scriptable by tests and developer settings).
    Social::LocalFacebookSdk& FacebookSdk() { return *_facebook; }
    // The desktop's store (scriptable by tests and the developer settings file in the data folder).
    IAP::LocalStore& Store() { return *_store; }
    Dialogs::LocalDialogs& NativeDialogs() { return *_dialogs; }
    Dialogs::UrlOpener& Opener() { return *_opener; }
    Render::Graphics& Graphics() { return *_graphics; }
    // The immediate-mode interface the developer panels draw with.
    Gui::GuiLayer& GuiLayer() { return *_gui; }
    UI::EventSystem& Events() { return *_events; }
    // Layout data of the assets folder, with every component type of the game registered.
    UI::LayoutLoader& Layouts() { return *_layouts; }
    // Writes what the game shows now as PNG; false (logged) when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file);
    const Engine::Folders& Folders() const { return *_folders; }

private:
    void SaveProfileAtQuit();

    Engine::Runtime _runtime;
    Tween::TweenManager _tweens;  // first, so tweens move before the other updates
    std::unique_ptr<Render::Graphics> _graphics;
    std::unique_ptr<Gui::GuiLayer> _gui;         // its pass before the interface's events, so a panel can hold them
    std::shared_ptr<Sound::AudioDevice> _audio;  // opening in the background from the start
    std::unique_ptr<UI::EventSystem> _events;
    UI::ComponentRegistry _components;
    std::unique_ptr<UI::LayoutLoader> _layouts;
    Net::HttpClient _http;
    std::shared_ptr<Social::LocalFacebookSdk> _facebook;
    std::shared_ptr<IAP::LocalStore> _store;
    std::shared_ptr<Dialogs::LocalDialogs> _dialogs;
    std::shared_ptr<Dialogs::UrlOpener> _opener;
    Engine::Connection _pump;
    std::optional<Engine::Folders> _folders;
    std::shared_ptr<Engine::Resources> _resources;
    std::shared_ptr<Engine::PreferenceStore> _preferences;
    std::shared_ptr<Engine::Device> _device;
    std::shared_ptr<Engine::RemoteSettings> _remoteSettings;
    std::unique_ptr<Inject::ProjectContext> _project;
};

}  // namespace Tidewell
