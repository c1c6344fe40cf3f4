/*
 * Shows the state it is given and turns button presses into events. Start hooks up the controls;
 * InitializeByMediator writes the first state through the same Update methods that serve later
 * changes of a single value. A press on a toggle changes no icon by itself: the icons move only
 * when an Update method is called. The copy button is handled in the window, from the id that
 * InitializeByMediator stored.
 */
#include "lobby/Windows/SettingsWindow.h"

#include <SDL.h>

#include <cctype>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<SettingsWindow> registration;
}  // namespace

std::string SettingsWindow::IdText(const std::string& playerId, const std::string& version) {
    return "ID: " + playerId + " (ver. " + version + ")";
}

void SettingsWindow::Start() {
    _controls.Add(_profileButton->OnClick().AddListener([this] { ProfileButtonClicked.Raise(); }));
    _controls.Add(_rateButton->OnClick().AddListener([this] { RateButtonClicked.Raise(); }));
    _controls.Add(_supportButton->OnClick().AddListener([this] { SupportButtonClicked.Raise(); }));
    _controls.Add(_localeButton->OnClick().AddListener([this] { LocaleButtonClicked.Raise(); }));
    _controls.Add(_effectsButton->OnClick().AddListener([this] { EffectsStateToggleButtonClicked.Raise(); }));
    _controls.Add(_musicButton->OnClick().AddListener([this] { MusicStateToggleButtonClicked.Raise(); }));
    _controls.Add(_clipboardButton->OnClick().AddListener([this] { CoppyToClipboard(); }));
    // Full screen answers the pointer going down; the other controls wait for a click.
    _controls.Add(_fullscreenButton->PointerDown.Add([this] { FullscreenToggleButtonClicked.Raise(); }));
}

void SettingsWindow::InitializeByMediator(const std::string& playerId, bool effectsMute, bool musicMute,
                                          bool rateuAvaliable, bool facebookAvailable, bool facebookConnected,
                                          const std::string& locale, bool fullscreenAvailable, bool fullscreen) {
    (void)facebookAvailable;
    (void)facebookConnected;
    // Has to be set before UpdateFullscreenState below, which reads it to decide whether the
    // button shows.
    _fullscreenAvailable = fullscreenAvailable;
    // The bare id is kept for the clipboard, without the label's "ID:" and version text.
    _playerId = playerId;
    // Without a device the version is empty: id 42 gives "ID: 42 (ver. )".
    _idLabel->SetText(IdText(playerId, _device ? _device->Version() : std::string()));
    UpdateEffectsButton(effectsMute);
    UpdateMusicButton(musicMute);
    UpdateRateUsState(rateuAvaliable);
    UpdateLocale(locale);
    UpdateFullscreenState(fullscreen);
}

// The flag is mute, so true shows the disable icon; exactly one icon of the pair is active.
void SettingsWindow::UpdateEffectsButton(bool mute) {
    _effectsEnableIcon->GetNode().SetActive(!mute);
    _effectsDisableIcon->GetNode().SetActive(mute);
}

void SettingsWindow::UpdateMusicButton(bool mute) {
    _musicEnableIcon->GetNode().SetActive(!mute);
    _musicDisableIcon->GetNode().SetActive(mute);
}

void SettingsWindow::UpdateRateUsState(bool rateUsAvailable) { _rateButton->GetNode().SetActive(rateUsAvailable); }

void SettingsWindow::UpdateLocale(const std::string& locale) {
    std::string upper = locale;
    // std::toupper is undefined for negative values other than EOF, so a char that may be signed
    // goes through unsigned char first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    _localeText->SetText(upper);
}

void SettingsWindow::UpdateFullscreenState(bool fullscreen) {
    _fullscreenButton->GetNode().SetActive(_fullscreenAvailable);
    if (!_fullscreenAvailable) return;
    _fullscreenEnableIcon->GetNode().SetActive(fullscreen);
    _fullscreenDisableIcon->GetNode().SetActive(!fullscreen);
}

void SettingsWindow::CoppyToClipboard() {
    // SDL returns 0 on success; a failure is logged with SDL's own error text.
    if (SDL_SetClipboardText(_playerId.c_str()) != 0) {
        Engine::Log::Warning("The player id cannot be copied: {0}", std::string(SDL_GetError()));
    }
    _coppyTooltip->ToggleState(CopyTooltipTime);
}

}  // namespace Tidewell::Meta
