#pragma once
// Pauses the game while the exit question is up; the submit button keeps the player in the level, the
// exit button leaves it without rewards. A tutorial that starts, ends or shows a step closes the window.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/GameTutorialShowSignal.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "game_ui/ExitLevelWindow.h"

namespace Tidewell::Game {

class ExitLevelWindowMediator : public Mediator<ExitLevelWindow, ExitLevelWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Game> game, std::shared_ptr<TutorialStartedSignal> tutorialStartedSignal,
                  std::shared_ptr<TutorialFinishedSignal> tutorialFinishedSignal,
                  std::shared_ptr<GameTutorialShowSignal> gameTutorialShowSignal,
                  std::shared_ptr<SetPauseStateSignal> setPauseStateSignal,
                  std::shared_ptr<SwitchToLobbySignal> switchToLobbySignal) {
        _game = std::move(game);
        _tutorialStartedSignal = std::move(tutorialStartedSignal);
        _tutorialFinishedSignal = std::move(tutorialFinishedSignal);
        _gameTutorialShowSignal = std::move(gameTutorialShowSignal);
        _setPauseStateSignal = std::move(setPauseStateSignal);
        _switchToLobbySignal = std::move(switchToLobbySignal);
    }

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnTutorialChange();
    void OnSumbit();
    void OnReject();

    std::shared_ptr<Game> _game;
    std::shared_ptr<TutorialStartedSignal> _tutorialStartedSignal;
    std::shared_ptr<TutorialFinishedSignal> _tutorialFinishedSignal;
    std::shared_ptr<GameTutorialShowSignal> _gameTutorialShowSignal;
    std::shared_ptr<SetPauseStateSignal> _setPauseStateSignal;
    std::shared_ptr<SwitchToLobbySignal> _switchToLobbySignal;
};

}  // namespace Tidewell::Game
