#pragma once
// Which kind of level is played.
namespace Tidewell::Game {

// Editor: a level played from the level editor, which leaves the profile, the live events and the analytics
// untouched and goes back to the editor with its result.
enum class LevelType { MainChain = 0, Endless = 1, DayLevel = 2, Raccoon = 3, Treasure = 4, Editor = 5 };

}  // namespace Tidewell::Game
