#pragma once
// At level set-up, after the board is in: the colour generator takes its weights and the level's colour seed
// and keeps the first colour, so the first launch has a chip to take. Level files carry no colour weights yet,
// so every level plays the five default colours.
#include "board/Queries/Generator.h"
#include "platform/inject/Inject.h"

#include <vector>

namespace Tidewell::Game {

class InitGeneratorCommand {
public:
    // Purple, blue, red, yellow and green alike; no orange, no cyan.
    static inline const std::vector<int> DefaultWeights{1, 1, 1, 1, 1, 0, 0};

    INJECT(InitGeneratorCommand(Generator& generator)) : _generator(generator) {}

    void Execute();

private:
    Generator& _generator;
};

}  // namespace Tidewell::Game
