#pragma once
// The level-start event, once per scene; the run's start count of the level goes up with it.
#include "board/Game.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class OpenGameCommand {
public:
    INJECT(OpenGameCommand(Game& game, Inject::Optional<Tallybird::TallybirdEvents> tallybird))
        : _game(game), _tallybird(std::move(tallybird)) {}

    void Execute();

private:
    Game& _game;
    Inject::Optional<Tallybird::TallybirdEvents> _tallybird;
};

}  // namespace Tidewell::Game
