#pragma once
// The settings window's answers: the sound switches ask the audio commands to flip their mute flags (the
// icons follow the commands' update signals, not the press), the profile and language buttons open their
// windows, the rate button opens the application's store page, the support button composes a mail to the
// support address with the version and the player id in its body. Every press is ignored while the lobby's
// screens are being swiped. The window is always offered the rate button and never the full-screen switch;
// a watcher still keeps the full-screen icons in step with the platform, every 0.5 s of game time.
#include <memory>
#include <string>

#include "core/Audio/AudioSignals.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Localization/LocalizationService.h"
#include "core/Platform/LinkOpener.h"
#include "core/Platform/MailToSignal.h"
#include "core/Player/Player.h"
#include "core/Scenes/SceneSignals.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/Windows/SettingsWindow.h"
#include "platform/engine/Device.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/social/IFacebookSdk.h"

namespace Tidewell::Meta {

class SettingsWindowMediator : public Mediator<SettingsWindow, SettingsWindowMediator> {
public:
    static constexpr float FullscreenCheckInterval = 0.5f;

    INJECT_METHOD(Player& player, std::shared_ptr<ViewState> viewState, const ApplicationSettings& settings,
                  std::shared_ptr<Audio::IAudioPlayer> audioPlayer,
                  std::shared_ptr<Audio::ToggleEffectsStateSignal> toggleEffectsStateSignal,
                  std::shared_ptr<Audio::ToggleMusicStateSignal> toggleMusicStateSignal,
                  std::shared_ptr<EffectsStateUpdateSignal> effectsStateUpdateSignal,
                  std::shared_ptr<MusicStateUpdateSignal> musicStateUpdateSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal, std::shared_ptr<MailToSignal> mailToSignal,
                  std::shared_ptr<SwitchLocaleSignal> switchLocaleSignal,
                  Localization::LocalizationService& localizationService, Social::IFacebookSdk& facebook,
                  LinkOpener& linkOpener, Engine::Device& device) {
        _player = &player;
        _viewState = std::move(viewState);
        _settings = &settings;
        _audioPlayer = std::move(audioPlayer);
        _toggleEffectsStateSignal = std::move(toggleEffectsStateSignal);
        _toggleMusicStateSignal = std::move(toggleMusicStateSignal);
        _effectsStateUpdateSignal = std::move(effectsStateUpdateSignal);
        _musicStateUpdateSignal = std::move(musicStateUpdateSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _mailToSignal = std::move(mailToSignal);
        _switchLocaleSignal = std::move(switchLocaleSignal);
        _localizationService = &localizationService;
        _facebook = &facebook;
        _linkOpener = &linkOpener;
        _device = &device;
    }

    void EffectsStateToggleButtonClicked();
    void MusicStateToggleButtonClicked();
    void OnSupportButtonClicked();
    void OnProfileButtonClicked();
    void OnRateButtonClicked();
    void OnLocaleButtonClicked();
    void OnFullscreenToggleButtonClicked();
    void OnLocaleSwitched(const std::string& locale);

    // The support mail's subject and body, translated, with the player id and the application version.
    static MailToOptions SupportMail(const std::string& email, const std::string& playerId, const std::string& version);

protected:
    void OnRegister() override;

private:
    Engine::Routine WatchForFullscreenStateRoutine();
    // The platform's full-screen state; false without a window.
    static bool Fullscreen();

    Player* _player = nullptr;
    std::shared_ptr<ViewState> _viewState;
    const ApplicationSettings* _settings = nullptr;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<Audio::ToggleEffectsStateSignal> _toggleEffectsStateSignal;
    std::shared_ptr<Audio::ToggleMusicStateSignal> _toggleMusicStateSignal;
    std::shared_ptr<EffectsStateUpdateSignal> _effectsStateUpdateSignal;
    std::shared_ptr<MusicStateUpdateSignal> _musicStateUpdateSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<MailToSignal> _mailToSignal;
    std::shared_ptr<SwitchLocaleSignal> _switchLocaleSignal;
    Localization::LocalizationService* _localizationService = nullptr;
    Social::IFacebookSdk* _facebook = nullptr;
    LinkOpener* _linkOpener = nullptr;
    Engine::Device* _device = nullptr;
    bool _lastFullscreenState = false;
};

}  // namespace Tidewell::Meta
