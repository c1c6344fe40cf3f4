#pragma once
// A lobby scene with the window manager and the settings, edit-profile and language windows, on the whole
// application: the project's own player, preference store, audio player, localisation and Facebook kit.
// The sound toggles and the profile update run their real commands (the profile is saved into the data
// folder); the language switch is only recorded, so the scene stays. The settings and profile buttons are
// placed under "UI". Pushed windows and mails are recorded; the desktop opener is a stand-in script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Audio/AudioSignals.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Audio/ToggleEffectsStateCommand.h"
#include "core/Audio/ToggleMusicStateCommand.h"
#include "core/Platform/MailToSignal.h"
#include "core/Player/Player.h"
#include "core/Player/UpdateUserProfileCommand.h"
#include "core/Scenes/SceneSignals.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProfileSignals.h"
#include "core/Windows/WindowSignals.h"
#include "platform/dialogs/UrlOpener.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Device.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/social/LocalFacebookSdk.h"
#include "platform/ui/Label.h"
#include "tests/core/WindowSceneFixture.h"
#include "tests/platform/dialogs/StandInOpener.h"

namespace Tidewell::Testing {

class ProfileWindowsFixture : public WindowSceneFixture {
protected:
    static constexpr const char* Windows = "/UI/WindowsManager/";

    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        container.BindInstance(std::shared_ptr<UI::LayoutLoader>(loader.get(), [](UI::LayoutLoader*) {}));
        container.BindSignal<Audio::ToggleEffectsStateSignal>().ToCommand<Audio::ToggleEffectsStateCommand>();
        container.BindSignal<Audio::ToggleMusicStateSignal>().ToCommand<Audio::ToggleMusicStateCommand>();
        container.BindSignal<UpdateUserProfileSignal>().ToCommand<UpdateUserProfileCommand>();
        container.DeclareSignal<SwitchLocaleSignal>();
        Engine::Node* ui = scene.Find("UI");
        for (const char* button : {"Layouts/Lobby/SettingsView", "Layouts/Lobby/ProfileButtonView"}) {
            UI::LayoutResult made = loader->Instantiate(button, *ui);
            ASSERT_TRUE(made) << made.Error();
            made.Root()->SetSiblingIndex(1);  // under the windows, above the floor
        }
    }

    void SetUp() override {
        // The opener reads its program when the application is made.
        ::setenv(Dialogs::UrlOpener::ProgramVariable, opener.Program().c_str(), 1);
        WindowSceneFixture::SetUp();
        ::unsetenv(Dialogs::UrlOpener::ProgramVariable);
        Inject::Container& scene = Scene();
        player = scene.Resolve<Player>().get();
        player->Id = "ab-12_cd34ef";
        _records.Add(scene.Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>&) { pushes.push_back(type.Name()); }, 100));
        _records.Add(
            scene.Resolve<MailToSignal>()->Subscribe([this](const MailToOptions& mail) { mails.push_back(mail); }));
        _records.Add(scene.Resolve<SwitchLocaleSignal>()->Subscribe(
            [this](const std::string& code) { switches.push_back(code); }));
        _records.Add(scene.Resolve<UpdateUserProfileSignal>()->Subscribe(
            [this](const UpdateUserProfileOptions& options) { updates.push_back(options); }));
    }

    void TearDown() override {
        _records.Clear();
        WindowSceneFixture::TearDown();
    }

    // Pushes a window and lets its show finish.
    template <class T>
    void Open() {
        Push<T>();
        Settle();
    }

    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    // Whether the node under the window manager shows.
    bool Shown(const std::string& path) {
        Engine::Node* node = Find(Windows + path);
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr && node->ActiveInHierarchy();
    }
    std::string Text(const std::string& path) {
        Engine::Node* node = Find(Windows + path);
        EXPECT_NE(node, nullptr) << path;
        return node == nullptr ? std::string() : node->GetComponent<UI::Label>()->Text();
    }
    void Press(const std::string& path) { Click(Windows + path); }

    Audio::IAudioPlayer& Audio() { return *Scene().Resolve<Audio::IAudioPlayer>(); }
    ApplicationSettings& Settings() { return *Scene().Resolve<ApplicationSettings>(); }
    Engine::Device& Device() { return *Scene().Resolve<Engine::Device>(); }
    Social::LocalFacebookSdk& Facebook() {
        return dynamic_cast<Social::LocalFacebookSdk&>(*Scene().Resolve<Social::IFacebookSdk>());
    }
    // Starts the Facebook kit, as the start-up does where the kit is present.
    void StartFacebook() {
        Facebook().SetInitSucceeds(true);
        Facebook().Init([] {}, [](bool) {});
        app->GetRuntime().RunFrames(2);
        ASSERT_TRUE(Facebook().IsInitialized());
    }
    // The preference store as written to the data folder.
    std::unique_ptr<Engine::PreferenceStore> StoredPreferences() {
        return std::make_unique<Engine::PreferenceStore>(data.Path() / Engine::PreferenceStore::DefaultFileName);
    }

    Dialogs::Testing::StandInOpener opener;
    Player* player = nullptr;
    std::vector<std::string> pushes;
    std::vector<MailToOptions> mails;
    std::vector<std::string> switches;
    std::vector<UpdateUserProfileOptions> updates;

private:
    Engine::ConnectionSet _records;
};

}  // namespace Tidewell::Testing
