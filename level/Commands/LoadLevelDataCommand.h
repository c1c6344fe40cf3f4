#pragma once
// Level set-up: the start booster of an event reward, the board numbers of the level file's settings, the
// level's board (the played pattern's cells and preset colours, the colour weights and the goals) and the
// battle's own copies of the hero's and the books' stats, so nothing the level does reaches the profile.
// Settings that do not read are logged and leave every number at 0 and no board; a board that does not read is
// logged and the level plays without one, as the shipped levels, which have none, do.
#include "board/Format/LevelBoard.h"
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
    void LoadBoard(const Level& level);
    void CreateTasks(LevelBoard& board);

    Game& _game;
    Inject::Optional<StartGameOptions> _options;
};

}  // namespace Tidewell::Game
