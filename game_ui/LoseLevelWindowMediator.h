/*
 * Connects the lost-level window's two events to the game's signals. Registering subscribes to the
 * events and fires the pause signal with true; removal fires it with false. Injection has to come
 * before registration, since the handlers use the stored pointers without checking them.
 */
#pragma once
// Pauses the game while the lost level's window is up; confirms the loss or restarts the level when a
// life is left, else opens the lives store.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Player/Player.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "game_ui/LoseLevelWindow.h"

namespace Tidewell::Game {

class LoseLevelWindowMediator : public Mediator<LoseLevelWindow, LoseLevelWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<LevelLoseConfirmSignal> levelLoseConfirmSignal,
                  std::shared_ptr<SwitchToGameSignal> switchToGameSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<SetPauseStateSignal> setPauseStateSignal, std::shared_ptr<Game> game,
                  std::shared_ptr<Player> player) {
        _levelLoseConfirmSignal = std::move(levelLoseConfirmSignal);
        _switchToGameSignal = std::move(switchToGameSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _setPauseStateSignal = std::move(setPauseStateSignal);
        _game = std::move(game);
        _player = std::move(player);
    }

protected:
    void OnRegister() override;
    // A restart click has already sent false, so listeners can get it twice in a row.
    void OnRemove() override;

private:
    void OnSubmit();
    // Health must be above 1, or the unlimited-lives time at least 1: health 2 restarts the level,
    // while health 1 without such time opens the store.
    void OnRestartButtonClick();

    std::shared_ptr<LevelLoseConfirmSignal> _levelLoseConfirmSignal;
    std::shared_ptr<SwitchToGameSignal> _switchToGameSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<SetPauseStateSignal> _setPauseStateSignal;
    std::shared_ptr<Game> _game;
    std::shared_ptr<Player> _player;
};

}  // namespace Tidewell::Game
