#pragma once
// At level set-up, after the board is in: the colour generator takes the level's colour weights (the default
// colours when its file gives none), the level's colour seed and the played pattern's preset colours, and keeps
// the first colour, so the first launch has a chip to take.
#include "board/Game.h"
#include "board/Queries/Generator.h"
#include "platform/inject/Inject.h"

#include <vector>

namespace Tidewell::Game {

class InitGeneratorCommand {
public:
    // Purple, blue, red, yellow and green alike; no orange, no cyan.
    static inline const std::vector<int> DefaultWeights{1, 1, 1, 1, 1, 0, 0};

    INJECT(InitGeneratorCommand(Tidewell::Game::Game& game, Generator& generator))
        : _game(game), _generator(generator) {}

    void Execute();

private:
    Tidewell::Game::Game& _game;
    Generator& _generator;
};

}  // namespace Tidewell::Game
