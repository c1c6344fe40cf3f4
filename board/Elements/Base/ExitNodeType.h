#pragma once
// The kind of a way out of a board cell; there is only one.
namespace Tidewell::Game {

enum class ExitNodeType { Primary = 0 };

}  // namespace Tidewell::Game
