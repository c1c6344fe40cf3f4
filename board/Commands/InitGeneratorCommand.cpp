#include "board/Commands/InitGeneratorCommand.h"

namespace Tidewell::Game {

void InitGeneratorCommand::Execute() {
    _generator.Initialize(DefaultWeights);
    _generator.PrepareColor();
}

}  // namespace Tidewell::Game
