#pragma once
// A scene entered without a level plays the default one: two waves of twenty shards, a hero of fixed stats
// and the three books.
#include <memory>

#include "board/Game.h"
#include "core/Levels/Level.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class GenerateRandomLevelDataCommand {
public:
    INJECT(GenerateRandomLevelDataCommand(Game& game)) : _game(game) {}

    void Execute();

    static std::shared_ptr<Level> DefaultLevel();

private:
    Game& _game;
};

}  // namespace Tidewell::Game
