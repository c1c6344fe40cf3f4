#pragma once
// The level's menu: the sound switches, the booster disarm on the main button, and the way out of a
// level (see OnExitButtonClicked). Any tutorial change folds the menu. The click events go through the
// view's analytics client.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/GameTutorialShowSignal.h"
#include "core/Audio/AudioSignals.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "game_ui/MenuView.h"

namespace Tidewell::Game {

class MenuViewMediator : public Mediator<MenuView, MenuViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Game> game, std::shared_ptr<ViewState> viewState,
                  std::shared_ptr<Audio::IAudioPlayer> audioPlayer, std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<Audio::ToggleEffectsStateSignal> toggleEffectsStateSignal,
                  std::shared_ptr<Audio::ToggleMusicStateSignal> toggleMusicStateSignal,
                  std::shared_ptr<SwitchToLobbySignal> switchToLobbySignal,
                  std::shared_ptr<EffectsStateUpdateSignal> effectsStateUpdateSignal,
                  std::shared_ptr<MusicStateUpdateSignal> musicStateUpdateSignal,
                  std::shared_ptr<DeactivateBoosterSignal> deactivateBoosterSignal,
                  std::shared_ptr<TutorialStartedSignal> tutorialStartedSignal,
                  std::shared_ptr<TutorialFinishedSignal> tutorialFinishedSignal,
                  std::shared_ptr<GameTutorialShowSignal> gameTutorialShowSignal,
                  std::shared_ptr<CompleteLevelSignal> completeLevelSignal) {
        _game = std::move(game);
        _viewState = std::move(viewState);
        _audioPlayer = std::move(audioPlayer);
        _pushWindowSignal = std::move(pushWindowSignal);
        _toggleEffectsStateSignal = std::move(toggleEffectsStateSignal);
        _toggleMusicStateSignal = std::move(toggleMusicStateSignal);
        _switchToLobbySignal = std::move(switchToLobbySignal);
        _effectsStateUpdateSignal = std::move(effectsStateUpdateSignal);
        _musicStateUpdateSignal = std::move(musicStateUpdateSignal);
        _deactivateBoosterSignal = std::move(deactivateBoosterSignal);
        _tutorialStartedSignal = std::move(tutorialStartedSignal);
        _tutorialFinishedSignal = std::move(tutorialFinishedSignal);
        _gameTutorialShowSignal = std::move(gameTutorialShowSignal);
        _completeLevelSignal = std::move(completeLevelSignal);
    }

protected:
    void OnRegister() override;

private:
    void OnTutorialChange();
    void OnEffectsButtonClicked();
    void OnMusicButtonClicked();
    // Leaving the level, the first case that holds: nothing during a tutorial; past the one-star wave the
    // level completes; once it has opened, the exit question; before that, straight to the lobby.
    void OnExitButtonClicked();

    std::shared_ptr<Game> _game;
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<Audio::ToggleEffectsStateSignal> _toggleEffectsStateSignal;
    std::shared_ptr<Audio::ToggleMusicStateSignal> _toggleMusicStateSignal;
    std::shared_ptr<SwitchToLobbySignal> _switchToLobbySignal;
    std::shared_ptr<EffectsStateUpdateSignal> _effectsStateUpdateSignal;
    std::shared_ptr<MusicStateUpdateSignal> _musicStateUpdateSignal;
    std::shared_ptr<DeactivateBoosterSignal> _deactivateBoosterSignal;
    std::shared_ptr<TutorialStartedSignal> _tutorialStartedSignal;
    std::shared_ptr<TutorialFinishedSignal> _tutorialFinishedSignal;
    std::shared_ptr<GameTutorialShowSignal> _gameTutorialShowSignal;
    std::shared_ptr<CompleteLevelSignal> _completeLevelSignal;
};

}  // namespace Tidewell::Game
