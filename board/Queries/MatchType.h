#pragma once
// A match's shape: one straight run, or runs that meet (an L, a T, a plus).
namespace Tidewell::Game {

enum class MatchType { Line = 0, Cross = 1 };

}  // namespace Tidewell::Game
