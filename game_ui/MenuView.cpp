/*
 * Keeps the menu's fold state in one flag, which is applied to the content node after every
 * change. Button clicks go out as events, so sound and navigation are left to the subscribers. A
 * click on a sound switch does not change its icon; that waits for a call of the matching update
 * method.
 */
#include "game_ui/MenuView.h"

#include "core/Widgets/WidgetInput.h"
#include "online/TWSAnalytics/GameClickEvent.h"
#include "platform/engine/Node.h"
#include "platform/render/Input.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<MenuView> registration;
}  // namespace

void MenuView::Initialize(bool effectsMute, bool musicMute, std::shared_ptr<Game> game) {
    _game = std::move(game);
    UpdateEffectsButtonState(effectsMute);
    UpdateMusicButtonState(musicMute);
    // The fold state changes first, so subscribers already see the new value in Opened().
    _mainClick = _mainButton->OnClick().AddListener([this] {
        ToggleMenuState();
        MainButtonClicked.Raise();
    });
    _exitClick = _exitButton->OnClick().AddListener([this] { OnExitButtonClicked(); });
    _effectsClick = _effectsButton->OnClick().AddListener([this] { EffectsStateToggleButtonClicked.Raise(); });
    _musicClick = _musicButton->OnClick().AddListener([this] { MusicStateToggleButtonClicked.Raise(); });
    ApplyOpened();
}

void MenuView::UpdateEffectsButtonState(bool mute) {
    _effectsEnableIcon->GetNode().SetActive(!mute);
    _effectsDisableIcon->GetNode().SetActive(mute);
}

void MenuView::UpdateMusicButtonState(bool mute) {
    _musicEnableIcon->GetNode().SetActive(!mute);
    _musicDisableIcon->GetNode().SetActive(mute);
}

void MenuView::PushClickEvent(const std::string& subType) const {
    if (!_analytics) return;
    TWSAnalytics::GameClickEvent click;
    click.EventSubType = subType;
    click.LevelId = _game && _game->LevelData ? _game->LevelData->Id : 0;
    // With 4 moves made the event carries 5; without a game it carries 1.
    click.Amount = _game ? _game->MadeMoves + 1 : 1;
    _analytics->PushEvent(click);
}

void MenuView::ToggleMenuState() {
    PushClickEvent("settings_click");
    _opened = !_opened;
    ApplyOpened();
}

void MenuView::OnExitButtonClicked() {
    // Raised while the menu still counts as open. A handler must not call Close, or the toggle
    // that follows would unfold the menu again.
    if (_opened) ExitButtonClicked.Raise();
    ToggleMenuState();
}

// Unlike the toggle, this sends no click event.
void MenuView::Close() {
    if (!_opened) return;
    _opened = false;
    ApplyOpened();
}

void MenuView::ApplyOpened() { _menuContent->SetActive(_opened); }

void MenuView::Update() {
    if (!_opened) return;
    const Render::Input* input = CurrentPointerInput();
    if (input == nullptr || !input->GetPointer()) return;
    // The toggle clears the flag, so a press held over several frames folds the menu and is
    // counted once.
    if (!_menuPlate->ContainsScreenPoint(input->PointerPosition())) ToggleMenuState();
}

}  // namespace Tidewell::Game
