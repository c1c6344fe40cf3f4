#pragma once
// The scene's start: the level and how it is played go from the start options (all defaults without them)
// into Game, then the level is set up (InitGameSignal).
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/StartGameOptions.h"
#include "core/Player/Player.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class GameSceneStartCommand {
public:
    INJECT(GameSceneStartCommand(Game& game, Player& player, Inject::Optional<StartGameOptions> options,
                                 std::shared_ptr<InitGameSignal> initGameSignal))
        : _game(game), _player(player), _options(std::move(options)), _initGameSignal(std::move(initGameSignal)) {}

    void Execute();

private:
    Game& _game;
    Player& _player;
    Inject::Optional<StartGameOptions> _options;
    std::shared_ptr<InitGameSignal> _initGameSignal;
};

}  // namespace Tidewell::Game
