#pragma once
// Fills the completion window with the items won and takes the player back to the lobby on submit.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Player/Player.h"
#include "core/Views/Mediator.h"
#include "game_ui/CompleteLevelWindow.h"

namespace Tidewell::Game {

class CompleteLevelWindowMediator : public Mediator<CompleteLevelWindow, CompleteLevelWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Game> game, std::shared_ptr<Player> player,
                  std::shared_ptr<SwitchToLobbySignal> switchToLobbySignal) {
        _game = std::move(game);
        _player = std::move(player);
        _switchToLobbySignal = std::move(switchToLobbySignal);
    }

protected:
    void OnRegister() override;

private:
    void OnSubmit();

    std::shared_ptr<Game> _game;
    std::shared_ptr<Player> _player;
    std::shared_ptr<SwitchToLobbySignal> _switchToLobbySignal;
};

}  // namespace Tidewell::Game
