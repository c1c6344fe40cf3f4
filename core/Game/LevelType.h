#pragma once
// Which kind of level is played.
namespace Tidewell::Game {

enum class LevelType { MainChain = 0, Endless = 1, DayLevel = 2, Raccoon = 3, Treasure = 4 };

}  // namespace Tidewell::Game
