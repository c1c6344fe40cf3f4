#pragma once
// Sets the bottom bar up over the level's battle copies of the stats, with the school of the book in the
// player's battle slot (the hero's own without one).
#include <memory>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "core/Views/Mediator.h"
#include "level/Hud/DownPanelView.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class DownPanelViewMediator : public Mediator<DownPanelView, DownPanelViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Game> game, std::shared_ptr<Player> player) {
        _game = std::move(game);
        _player = std::move(player);
    }

protected:
    void OnRegister() override;

private:
    std::shared_ptr<Game> _game;
    std::shared_ptr<Player> _player;
};

}  // namespace Tidewell::Game
