/*
 * Connects the settings window to the player, audio, locale and renderer. The view's events go out
 * as signals, pushed windows, a store link or a renderer call, while effects, music and locale
 * signals come back to update the view. Full screen has no such signal here, so a routine polls
 * the renderer. Each button handler first drops the press while _viewState->SwipeNow is set.
 */
#include "lobby/Windows/SettingsWindowMediator.h"

#include "core/Localization/T.h"
#include "core/Platform/PlatformHelper.h"
#include "core/Windows/WindowOptions.h"
#include "core/Windows/WindowType.h"
#include "lobby/Windows/EditProfileWindow.h"
#include "lobby/Windows/LocaleWindow.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<SettingsWindowMediator> registration;
}  // namespace

void SettingsWindowMediator::OnRegister() {
    const bool facebookAvailable = _facebook->IsInitialized();
    _connections.Add(_effectsStateUpdateSignal->Subscribe([this](bool mute) { View->UpdateEffectsButton(mute); }));
    _connections.Add(_musicStateUpdateSignal->Subscribe([this](bool mute) { View->UpdateMusicButton(mute); }));
    _connections.Add(_switchLocaleSignal->Subscribe([this](const std::string& locale) { OnLocaleSwitched(locale); }));

    _connections.Add(View->SupportButtonClicked.Add([this] { OnSupportButtonClicked(); }));
    _connections.Add(View->ProfileButtonClicked.Add([this] { OnProfileButtonClicked(); }));
    _connections.Add(View->RateButtonClicked.Add([this] { OnRateButtonClicked(); }));
    _connections.Add(View->LocaleButtonClicked.Add([this] { OnLocaleButtonClicked(); }));
    _connections.Add(View->EffectsStateToggleButtonClicked.Add([this] { EffectsStateToggleButtonClicked(); }));
    _connections.Add(View->MusicStateToggleButtonClicked.Add([this] { MusicStateToggleButtonClicked(); }));
    _connections.Add(View->FullscreenToggleButtonClicked.Add([this] { OnFullscreenToggleButtonClicked(); }));

    // The bare true is rateuAvaliable and the bare false fullscreenAvailable, so the window opens
    // with the rate button shown and the full-screen button hidden.
    View->InitializeByMediator(_player->Id, _audioPlayer->MuteEffects(), _audioPlayer->MuteMusic(), true,
                               facebookAvailable, _player->FacebookConnected(), _localizationService->Locale(), false,
                               Fullscreen());
    StartRoutine(WatchForFullscreenStateRoutine());
}

// Only asks for the toggle; the icon changes when _effectsStateUpdateSignal reports the new mute
// value.
void SettingsWindowMediator::EffectsStateToggleButtonClicked() {
    if (_viewState->SwipeNow) return;
    _toggleEffectsStateSignal->Fire();
}

void SettingsWindowMediator::MusicStateToggleButtonClicked() {
    if (_viewState->SwipeNow) return;
    _toggleMusicStateSignal->Fire();
}

// The body names {1} before {0}: with id 42 and version 1.5 the English text reads "Ver- 1.5" and
// then "DevID- 42". Changing the argument order would swap the two.
MailToOptions SettingsWindowMediator::SupportMail(const std::string& email, const std::string& playerId,
                                                  const std::string& version) {
    MailToOptions mail;
    mail.Email = email;
    mail.Subject = Localization::T::GetString("I have problem with Runeward Tale game!");
    mail.Body = Localization::T::GetString(
        "Please do not delete service information below:\n>>Ver- {1} >>DevID- {0}\nPlease describe your problem "
        "below:\n-->",
        playerId, version);
    return mail;
}

void SettingsWindowMediator::OnSupportButtonClicked() {
    if (_viewState->SwipeNow) return;
    _mailToSignal->Fire(SupportMail(_settings->SupportEmail, _player->Id, _device->Version()));
}

void SettingsWindowMediator::OnProfileButtonClicked() {
    if (_viewState->SwipeNow) return;
    _pushWindowSignal->Fire(WindowType<EditProfileWindow>(), WindowOptions::Empty());
}

// Opens the store page directly instead of the rate-us window, so the player's ShowRateUsDialog
// and LastLevelShowRateUs stay as they are.
void SettingsWindowMediator::OnRateButtonClicked() {
    if (_viewState->SwipeNow) return;
    _linkOpener->OpenURL(PlatformHelper::GetStoreLink(_device->Identifier()));
}

void SettingsWindowMediator::OnLocaleButtonClicked() {
    if (_viewState->SwipeNow) return;
    _pushWindowSignal->Fire(WindowType<LocaleWindow>(), WindowOptions::Empty());
}

// Flips only the renderer and leaves the view alone; WatchForFullscreenStateRoutine notices the
// change at a later check. Without current graphics the press does nothing.
void SettingsWindowMediator::OnFullscreenToggleButtonClicked() {
    if (_viewState->SwipeNow) return;
    Render::Graphics* graphics = Render::Graphics::Current();
    if (graphics == nullptr) return;
    Render::Renderer& renderer = graphics->GetRenderer();
    renderer.SetFullscreen(!renderer.IsFullscreen());
}

void SettingsWindowMediator::OnLocaleSwitched(const std::string& locale) { View->UpdateLocale(locale); }

bool SettingsWindowMediator::Fullscreen() {
    Render::Graphics* graphics = Render::Graphics::Current();
    // The null test comes first, so with no current graphics the answer is false.
    return graphics != nullptr && graphics->GetRenderer().IsFullscreen();
}

// The loop has no end of its own: co_await hands control back between checks, and without it the
// loop would never let go. Comparing with _lastFullscreenState calls the view only on a change,
// whether this window's button or something else caused it.
Engine::Routine SettingsWindowMediator::WatchForFullscreenStateRoutine() {
    while (true) {
        const bool fullscreen = Fullscreen();
        if (fullscreen != _lastFullscreenState) {
            View->UpdateFullscreenState(fullscreen);
            _lastFullscreenState = fullscreen;
        }
        co_await Engine::WaitSeconds{FullscreenCheckInterval};
    }
}

}  // namespace Tidewell::Meta
