#pragma once
// How the auto-play bot plays a level.
namespace Tidewell::Game {

enum class BotMode { Single = 0, Chain = 1, Generator = 2 };

}  // namespace Tidewell::Game
