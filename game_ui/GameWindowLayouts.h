#pragma once
// The layouts of the level's own windows, for the game scene's window list (after the common ones).
#include <string>
#include <vector>

namespace Tidewell::Game {

const std::vector<std::string>& GameWindowLayouts();

}  // namespace Tidewell::Game
