/*
 * Passes the view's click event on as the deactivate signal. Injection has to come before
 * registration, because OnRegister reads the game's animation flag.
 */
#pragma once
// A press on the backdrop disarms the armed booster.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "board_view/Background/BackgroundView.h"
#include "core/Views/Mediator.h"

namespace Tidewell::Game {

class BackgroundViewMediator : public Mediator<BackgroundView, BackgroundViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<DeactivateBoosterSignal> deactivateBoosterSignal, std::shared_ptr<Game> game) {
        _deactivateBoosterSignal = std::move(deactivateBoosterSignal);
        _game = std::move(game);
    }

protected:
    void OnRegister() override {
        // Subscribed before Initialize connects the button, so no press goes unheard. The signal
        // fires on each press, without a check here that a booster is armed.
        _connections.Add(View->BackgroundClicked.Add([this] { _deactivateBoosterSignal->Fire(); }));
        View->Initialize(_game->HasAnimations);
    }
    void OnRemove() override { View->Remove(); }

private:
    std::shared_ptr<DeactivateBoosterSignal> _deactivateBoosterSignal;
    std::shared_ptr<Game> _game;
};

}  // namespace Tidewell::Game
