/*
 * Wires the menu to the game: audio and tutorial signals flow into the view, and its button events
 * flow out as signals. A sound button only asks for a toggle; its icon follows when the state
 * signal arrives with the new mute value. The view is initialised last, with the current mute
 * flags and the game that its click events read the level and move from.
 */
#include "game_ui/MenuViewMediator.h"

#include "game_ui/ExitLevelWindow.h"
#include "game_ui/ExitLevelWindowOptions.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<MenuViewMediator> registration;
}  // namespace

void MenuViewMediator::OnRegister() {
    _connections.Add(_effectsStateUpdateSignal->Subscribe([this](bool mute) { View->UpdateEffectsState(mute); }));
    _connections.Add(_musicStateUpdateSignal->Subscribe([this](bool mute) { View->UpdateMusicState(mute); }));
    _connections.Add(_tutorialStartedSignal->Subscribe([this] { OnTutorialChange(); }));
    _connections.Add(_tutorialFinishedSignal->Subscribe([this] { OnTutorialChange(); }));
    // The options are ignored: whichever tutorial is shown, the menu folds.
    _connections.Add(_gameTutorialShowSignal->Subscribe([this](const GameTutorialOptions&) { OnTutorialChange(); }));
    // Before the view binds its buttons to these events.
    _connections.Add(View->MainButtonClicked.Add([this] { _deactivateBoosterSignal->Fire(); }));
    _connections.Add(View->ExitButtonClicked.Add([this] { OnExitButtonClicked(); }));
    _connections.Add(View->EffectsStateToggleButtonClicked.Add([this] { OnEffectsButtonClicked(); }));
    _connections.Add(View->MusicStateToggleButtonClicked.Add([this] { OnMusicButtonClicked(); }));
    View->Initialize(_audioPlayer->MuteEffects(), _audioPlayer->MuteMusic(), _game);
}

void MenuViewMediator::OnTutorialChange() { View->Close(); }

void MenuViewMediator::OnEffectsButtonClicked() {
    _toggleEffectsStateSignal->Fire();
    View->PushClickEvent("sound_click");
}

void MenuViewMediator::OnMusicButtonClicked() {
    _toggleMusicStateSignal->Fire();
    View->PushClickEvent("music_click");
}

void MenuViewMediator::OnExitButtonClicked() {
    // The view still folds the menu after this return, because it raises the event before it
    // toggles.
    if (_viewState->TutorialInProgress) return;
    // With WawesForOneStar at 10, wave 9 leads to the exit question and wave 10 already completes
    // the level.
    if (_game->Opened && _game->LevelData && _game->CurrentWaweNumber >= _game->LevelData->Data.WawesForOneStar) {
        _completeLevelSignal->Fire();
        return;
    }
    if (_game->Opened) {
        auto options = std::make_shared<ExitLevelWindowOptions>();
        options->Fixed = false;
        options->WithPause = true;
        // When no gameplay music is set, the window gets an empty id.
        options->GameplayMusicId = _game->CurrentGameplayMusicId.value_or(std::string());
        _pushWindowSignal->Fire(WindowType<ExitLevelWindow>(), options);
        return;
    }
    LobbySceneOptions options;
    options.InstantExit = true;
    options.LevelType = _game->LevelType;
    _switchToLobbySignal->Fire(options);
}

}  // namespace Tidewell::Game
