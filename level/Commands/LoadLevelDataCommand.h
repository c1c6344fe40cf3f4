#pragma once
// Level set-up: the start booster of an event reward, the board numbers of the level file's settings, and the
// battle's own copies of the hero's and the books' stats, so nothing the level does reaches the profile. The
// level has no board: no cells, no goals. Settings that do not read are logged and leave every number at 0.
#include "board/Game.h"
#include "board/StartGameOptions.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class LoadLevelDataCommand {
public:
    INJECT(LoadLevelDataCommand(Game& game, Inject::Optional<StartGameOptions> options))
        : _game(game), _options(std::move(options)) {}

    void Execute();

private:
    Game& _game;
    Inject::Optional<StartGameOptions> _options;
};

}  // namespace Tidewell::Game
