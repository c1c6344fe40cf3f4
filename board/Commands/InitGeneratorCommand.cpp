/*
 * Prepares the first colour last, once the generator has its weights and its colour queue.
 */
#include "board/Commands/InitGeneratorCommand.h"

namespace Tidewell::Game {

void InitGeneratorCommand::Execute() {
    _generator.Initialize(_game.GeneratorWeights.empty() ? DefaultWeights : _game.GeneratorWeights);
    _generator.SetColorsQueue(_game.ColorsQueue);
    _generator.PrepareColor();
}

}  // namespace Tidewell::Game
